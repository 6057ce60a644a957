/*
 * Builds the menus from the rows of the menu table and leads each chosen entry to its command.
 * fuelle makes the actions and keeps them with their rows in aktionen_; aktualisiere reads the
 * same rows to decide what is enabled, and ausfuehren picks the command by the kind of the row.
 * The entries for import and export formats come from the registry, are connected straight to
 * their work and stay out of aktionen_.
 */
#include "Dokumentmenues.h"

#include "Austauschregister.h"
#include "Datenaustausch.h"
#include "Dokument.h"
#include "Elementfensterbefehl.h"
#include "Fensterfabrik.h"
#include "Menuetabelle.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using Befehl = Menueeintrag::Befehl;

Dokumentmenues::Dokumentmenues(QMainWindow* fenster, Dokument& dokument)
    : QObject(fenster), fenster_(fenster), dokument_(dokument), befehle_(dokument, fenster),
      austausch_(new Datenaustausch(dokument, fenster))
{
}

void Dokumentmenues::fuelle(Menueeintrag::Menue menue, QMenu* ziel)
{
    QHash<QString, QMenu*> untermenues;
    for (const Menueeintrag& e : Menuetabelle::eintraege()) {
        if (e.menue != menue)
            continue;
        QMenu* in = ziel;
        if (!e.untermenue.isEmpty()) {
            // A reference into the hash: a title not seen before yields a null entry, which the
            // new menu then fills. Rows with the same submenu title thus share one menu, placed
            // where the first of them stands, even if other rows lie between them.
            QMenu*& unter = untermenues[e.untermenue];
            if (!unter) {
                unter = ziel->addMenu(e.untermenue);
                untermenues_.push_back(unter);
                connect(unter, &QMenu::aboutToShow, this, &Dokumentmenues::aktualisiere);
            }
            in = unter;
        }
        if (e.befehl == Befehl::Trenner) {
            in->addSeparator();
            continue;
        }
        if (e.befehl == Befehl::Importe || e.befehl == Befehl::Exporte || e.befehl == Befehl::Fensterexporte) {
            fuegeFormateHinzu(e.befehl, in);
            continue;
        }
        // The lambda holds its own copy of the row, since the loop variable is gone when the entry
        // is chosen.
        QAction* aktion = in->addAction(e.titel, this, [this, e] { ausfuehren(e); });
        aktion->setShortcut(e.kurz);
        aktionen_.emplace_back(aktion, e);
    }
    connect(ziel, &QMenu::aboutToShow, this, &Dokumentmenues::aktualisiere);
    aktualisiere();
}

// The formats are registered before any document opens; their entries are always enabled.
void Dokumentmenues::fuegeFormateHinzu(Befehl befehl, QMenu* in)
{
    const Austauschregister& r = Austauschregister::instanz();
    if (befehl == Befehl::Importe) {
        for (const auto& format : r.importe())
            in->addAction(format->texte().menuetitel, this, [this, format] { austausch_->importiere(format); });
    } else if (befehl == Befehl::Exporte) {
        for (const auto& format : r.exporte())
            in->addAction(format->texte().menuetitel, this, [this, format] { austausch_->exportiere(format); });
    } else {
        fuegeFensterexporteHinzu(in);
    }
}

// The formats of one window share its entry, under the title of the first; a separator parts
// two groups of entries.
void Dokumentmenues::fuegeFensterexporteHinzu(QMenu* in)
{
    QStringList fenster;
    const Fensterexport* vorige = nullptr;
    for (const Fensterexport& format : Austauschregister::instanz().fensterexporte()) {
        // Skips formats without a title and windows that already have an entry: formats for the
        // windows A, A and B give two entries.
        if (format.menuetitel.isEmpty() || fenster.contains(format.fenster))
            continue;
        // vorige is the last format that got an entry, so a skipped one causes no separator.
        // Entries of the groups 1, 1, 2 get a single separator, before the third.
        if (vorige && vorige->menuegruppe != format.menuegruppe)
            in->addSeparator();
        vorige = &format;
        fenster << format.fenster;
        in->addAction(format.menuetitel, this, [this, kennung = format.fenster] { befehle_.oeffne(kennung, {}); });
    }
}

void Dokumentmenues::fuegeMenuesHinzu(QMenuBar* leiste)
{
    for (Menueeintrag::Menue menue : Menuetabelle::leiste())
        fuelle(menue, leiste->addMenu(Menuetabelle::titel(menue)));
}

// Also on every opening of a menu: a subsystem may register its windows after the menus are built.
void Dokumentmenues::aktualisiere()
{
    for (const auto& [aktion, eintrag] : aktionen_)
        aktion->setEnabled(verfuegbar(eintrag));
    // A submenu of nothing but disabled entries is disabled itself.
    for (QMenu* unter : untermenues_) {
        // Has to follow the loop above, whose results it reads. Format entries count as enabled,
        // so one of them keeps its submenu usable; an empty submenu is disabled, as any_of over
        // nothing is false.
        const QList<QAction*> eintraege = unter->actions();
        unter->menuAction()->setEnabled(std::any_of(eintraege.begin(), eintraege.end(), [](const QAction* a) {
            return !a->isSeparator() && a->isEnabled();
        }));
    }
}

// Most kinds depend on whether the factory has a maker for the row's identifier. Rows for a day or
// a print dialog therefore need an identifier as well, although ausfuehren passes on only their
// number. The room clean-up opens no such window and needs no maker.
bool Dokumentmenues::verfuegbar(const Menueeintrag& e) const
{
    switch (e.befehl) {
    case Befehl::Elementfenster: return Elementfensterbefehl::verfuegbar(e.angaben.art, e.nummer);
    case Befehl::RaeumeLoeschen: return true;
    default: return Fensterfabrik::instanz().hatSchulfenster(e.kennung);
    }
}

void Dokumentmenues::ausfuehren(const Menueeintrag& e)
{
    switch (e.befehl) {
    case Befehl::Trenner: break;
    case Befehl::Fenster: befehle_.oeffne(e.kennung, e.angaben); break;
    case Befehl::Vertretungstag: befehle_.vertretungstag(e.nummer); break;
    case Befehl::AndererTag: befehle_.andererTag(); break;
    case Befehl::Drucken: befehle_.drucke(e.nummer); break;
    case Befehl::Elementfenster:
        Elementfensterbefehl::neuesElementFenster(e.angaben.art, e.nummer, dokument_.schule(), fenster_);
        break;
    case Befehl::Kombination: befehle_.kombination(); break;
    case Befehl::Komprimieren: befehle_.komprimiere(); break;
    case Befehl::RaeumeLoeschen: befehle_.nichtbenutzteRaeumeLoeschen(); break;
    // fuelle deals with these kinds, as with separators, before it connects an action to this
    // method, so they do not arrive here.
    case Befehl::Importe:
    case Befehl::Exporte:
    case Befehl::Fensterexporte: break;
    }
}
