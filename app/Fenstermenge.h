#pragma once

#include "Context.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// The open windows of every record of one document (a school, an element, a substitution), each
// with its fixed identifier. Never stored: it holds only windows that exist right now, and a
// window leaves it by itself when it is closed. A window whose record is deleted is closed: it
// would show what no longer exists.
class Fenstermenge {
public:
    struct Eintrag {
        const store::Record* besitzer = nullptr;
        QPointer<QWidget> fenster;
        QString kennung;
    };

    explicit Fenstermenge(store::Context& context);
    Fenstermenge(const Fenstermenge&) = delete;
    Fenstermenge& operator=(const Fenstermenge&) = delete;

    // A window registered twice keeps its first entry. The window is deleted when it is closed.
    void anmelden(const store::Record* besitzer, QWidget* fenster, const QString& kennung);
    void abmelden(QWidget* fenster);

    // The record's open windows in the order they were registered.
    std::vector<Eintrag> fensterVon(const store::Record* besitzer) const;
    // The last one registered with that identifier, or null.
    QWidget* letztesFenster(const store::Record* besitzer, const QString& kennung) const;
    // Every open window of the document, or those with the identifier given, whatever record
    // they belong to.
    std::vector<QWidget*> alle(const QString& kennung = QString()) const;

private:
    void aufraeumen() const;
    void schliesseFensterVon(const std::vector<store::Record*>& geloescht);

    mutable std::vector<Eintrag> eintraege_;
    // Context of the connections to the windows: they end with this set, never call into a gone one.
    QObject waechter_;
    store::Context::Subscription loeschungen_;
};
