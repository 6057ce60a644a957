#pragma once

#include "KonfliktArt.h"
#include "ModelFwd.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace store {
class Record;
}

// One thing in the way of a placement: a lesson, a course or a teacher, class or room, the plan
// version in which it is in the way, and the kind. Lives only in the answer of a conflict query;
// never stored. The kind is kept as a plain number, so that a damaged one can still be shown.
class Konflikt {
public:
    Konflikt() = default;
    // `mitVersion` when the query walked every plan version: the line then names the version.
    Konflikt(KonfliktArt art, std::int64_t woche, store::Record* element, bool mitVersion = false)
        : kArt_(static_cast<std::int64_t>(art)), woche_(woche), element_(element), mitVersion_(mitVersion)
    {
    }

    std::int64_t kArt() const { return kArt_; }
    void setKArt(std::int64_t art) { kArt_ = art; }
    // 1 for every conflict of the version being edited; the version itself when all were walked.
    std::int64_t woche() const { return woche_; }
    void setWoche(std::int64_t woche) { woche_ = woche; }
    // The lesson (kinds 0, 1, 2, 4, 5, 9), the course (3, 7, 10) or the teacher, class or room (6, 8).
    store::Record* element() const { return element_; }
    void setElement(store::Record* element) { element_ = element; }
    // The lesson in the way, or null when the conflict names something else.
    Setzung* setzung() const;

    // Strong conflicts refuse the placement.
    bool istStark() const { return kArt_ > 3; }
    // The line shown in conflict sheets and menus.
    QString info() const;
    QColor farbe() const { return istStark() ? QColor(Qt::red) : QColor(Qt::black); }

private:
    QString artText() const;
    QString elementText() const;

    std::int64_t kArt_ = 0;
    std::int64_t woche_ = 1;
    store::Record* element_ = nullptr;
    bool mitVersion_ = false;
};
