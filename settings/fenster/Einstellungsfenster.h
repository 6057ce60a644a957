#pragma once

#include "Dokumentfenster.h"
#include "Fensterzustand.h"

#include <QStringList>

#include <vector>

class Einstellungsseite;
class QActionGroup;
class QStackedWidget;

// The settings window: a toolbar of eleven panes, one shown at a time. It opens on "Eckdaten" and,
// when the document reopens its remembered windows, on the pane it showed at quit.
class Einstellungsfenster : public Dokumentfenster, public Fensterzustand {
    Q_OBJECT
public:
    Einstellungsfenster(Schule* schule, const QString& bereich, QWidget* parent = nullptr);

    // In toolbar order; the first ten are also the remembered window kinds 6 to 15. A window on
    // "Weitere" is not remembered: the document's window kinds have no number for it.
    static const QStringList& bereiche();

    QString bereich() const { return bereich_; }
    // False, with a beep, while a field holds a value it cannot accept: the pane stays.
    bool zeigeBereich(const QString& bereich);
    Einstellungsseite* seite(const QString& bereich) const;

    Fensterangaben fensterangaben() const override;

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    QStackedWidget* stapel_;
    QActionGroup* knoepfe_;
    std::vector<Einstellungsseite*> seiten_;
    QString bereich_;
};
