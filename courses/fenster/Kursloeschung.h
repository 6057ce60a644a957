#pragma once

#include "Kurs.h"

#include <QObject>
#include <QString>

#include <vector>

namespace store {
class ChangeSet;
class Context;
}

// Deleting courses from a window: every window that shows one of them lets go of it first (the
// lists drop its row, the tables empty its cells, its course windows close), and only then is it
// deleted, so that no window is ever left pointing at a deleted course.
class Kursloeschung : public QObject {
    Q_OBJECT
public:
    explicit Kursloeschung(store::Context&) {}

    // Each with all its lessons, as one step under `name`.
    void entferne(Schule& schule, const std::vector<Kurs*>& kurse, const QString& name = QStringLiteral("Kurs löschen"));

    // The courses a step deleted, also by undo or redo: windows let go of them as soon as the step
    // is announced, before their own refresh.
    static std::vector<Kurs*> geloeschte(const store::ChangeSet& aenderungen);

signals:
    void kurseGehen(const std::vector<Kurs*>& kurse);
};
