#pragma once

#include "ModelFwd.h"

#include <QListWidget>

#include <vector>

namespace store {
class Record;
}

// A list of elements or courses by their order number, showing each one's line; the chosen ones
// stay chosen across a refresh.
class Elementliste : public QListWidget {
    Q_OBJECT
public:
    explicit Elementliste(QWidget* parent, bool mehrfach = true);

    void zeige(const std::vector<store::Record*>& eintraege);
    std::vector<store::Record*> gewaehlt() const;
    static QString zeile(const store::Record* r);

private:
    std::vector<store::Record*> eintraege_;
};
