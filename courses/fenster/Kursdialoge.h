#pragma once

#include "ModelFwd.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace store {
class Context;
}

// What a chooser offers: the elements, those chosen already, and for the wide choosers the
// subject whose teachers (or the teacher whose subjects) are offered with their distribution line.
struct Kursauswahl {
    const Schule* schule = nullptr;
    std::vector<Element*> angebot;
    std::vector<Element*> vorwahl;
    const Fach* fuerFach = nullptr;
    const Lehrer* fuerLehrer = nullptr;
};

// The questions, warnings and choosers of the course windows, run window-modal on the window
// that asks. One set per document; tests put in answers of their own.
class Kursdialoge {
public:
    explicit Kursdialoge(store::Context&);

    // "Ja" to a question whose default is "Nein".
    std::function<bool(QWidget*, const QString& text, const QString& info)> frage;
    // A warning or refusal with the single button "Ok".
    std::function<void(QWidget*, const QString& text, const QString& info)> hinweis;
    // Several elements; nothing when cancelled.
    std::function<std::optional<std::vector<Element*>>(QWidget*, const Kursauswahl&)> mehrfach;
    // One element or none ("ohne"); nothing when cancelled.
    std::function<std::optional<Element*>(QWidget*, const Kursauswahl&)> einfach;
};
