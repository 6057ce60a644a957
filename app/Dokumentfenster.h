#pragma once

#include "Change.h"
#include "Context.h"
#include "ModelFwd.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

// The base of every window that shows part of one school: its title ends in the document's name,
// and it hears of changes in one way only. The store announces each user action, undo and redo;
// the window gathers all that arrive within one turn of the event loop and refreshes once, with
// what they changed together, so that it redraws only what those records touch.
class Dokumentfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Dokumentfenster(Schule* schule, QWidget* parent = nullptr);

    Schule* schule() const { return schule_; }
    store::Context& context() const;

    // The window's own words; four blanks and the document's name in brackets follow.
    void setzeTitel(const QString& titel);
    static QString titel(const QString& eigenerTitel, const QString& dokumentName);

    // Carries out a refresh that is waiting, at once; tests and callers that read the window
    // right after a change use it.
    void aktualisiereJetzt();

protected:
    // Once per turn of the event loop in which the school changed.
    virtual void aktualisiere(const store::ChangeSet& aenderungen) = 0;

private:
    // Undo and redo by their keys in every window, not only from the main window's menu; a text
    // field with the focus keeps them for its own text.
    void widerrufTasten();
    void gehoert(const store::ChangeSet& aenderungen);
    void titelErneuern();

    Schule* schule_;
    QString eigenerTitel_;
    store::ChangeSet wartend_;
    bool wartet_ = false;
    // Owned by the window, so a refresh never outlives it.
    QTimer takt_;
    store::Context::Subscription abonnement_;
};
