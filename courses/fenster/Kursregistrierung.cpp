/*
 * Describes each window kind as a Fensterart, joining its identifier, number and maker with its
 * menu entry where it has one, and registers them all in one list. Course windows take a separate
 * path, with their maker given straight to the factory. The helpers build the descriptions that
 * differ only in a few values, namely the two table kinds and the six statistics. Makers run
 * later, when a window is wanted, so what they capture has to stay valid until then.
 */
#include "Kursregistrierung.h"

#include "AlleKurseFenster.h"
#include "Context.h"
#include "DepFenster.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kursfenster.h"
#include "Records.h"
#include "StatistikVonBisController.h"
#include "Statistikfenster.h"
#include "Tabellenfenster.h"

namespace {

namespace fk = fensterkennung;
using Menue = Menueeintrag::Menue;

// Course windows are found by their course only; they are not remembered.
const QString kursKennung = QStringLiteral("Kurs");

// Unlike the other makers here, this one registers and shows its window itself, so a caller gets a
// window that is already visible.
QWidget* kursfenster(Kurs* kurs, store::Record* element)
{
    auto* fenster = new Kursfenster(kurs, element);
    kurs->context()->service<Fenstermenge>().anmelden(kurs, fenster, kursKennung);
    fenster->show();
    return fenster;
}

// A table without rows gets no window.
Fensterfabrik::Elementmacher tabellenfenster(bool fachorientiert)
{
    // The orientation is captured by value, giving each of the two table kinds its own maker.
    // Elements that are no UV, or a UV of the other orientation, get null.
    return [fachorientiert](Element* e) -> QWidget* {
        auto* uv = e->is<UV>() ? static_cast<UV*>(e) : nullptr;
        if (!uv || uv->fachorientiert() != fachorientiert || !Tabellenfenster::zeigbar(*uv))
            return nullptr;
        return new Tabellenfenster(uv);
    };
}

// The table of a distribution table is its own kind by its orientation; both stand in the column of loads.
Fensterart tabelle(const QString& kennung, int art, bool fachorientiert)
{
    // The condition lets a table match just one of the two entries: a subject-oriented one matches
    // uvTabelle with number 4, any other lkTabelle with number 5. It does not ask zeigbar, so the
    // maker can still return null for a table that matches.
    return Fensterart::element(kennung, art, tabellenfenster(fachorientiert))
        .imElementmenue(1, QStringLiteral("Tabelle …"), {{Element::AndereArt, {}}},
                        [fachorientiert](const Element& e) {
                            return e.is<UV>() && static_cast<const UV&>(e).fachorientiert() == fachorientiert;
                        });
}

Fensterart statistik(const QString& kennung, int art, const char* titel, int rang)
{
    // Looked up once at registration and dereferenced when a window is made, so kennung has to be
    // one that Statistikart::zu knows. The title passes through fromUtf8 because names such as
    // Fächer contain letters outside ASCII.
    const Statistikart* statistikart = Statistikart::zu(kennung);
    return Fensterart::schule(kennung, art,
                              [statistikart](Schule* schule, const Fensterangaben&) -> QWidget* {
                                  return new Statistikfenster(schule, *statistikart);
                              })
        .imMenue(Menue::Daten, QStringLiteral("Statistik"), QString::fromUtf8(titel), rang);
}

} // namespace

// Menu ranks and the Elemente menu's columns: see Menuetabelle.h and Fensterarten.h.
void registriereKursfenster()
{
    Fensterfabrik::instanz().registriereKursfenster(kursfenster);
    Fensterarten::registriere({
        Fensterart::element(fk::deputat, 2,
                            [](Element* e) -> QWidget* {
                                // The menu entry below lists five kinds of element and leaves out
                                // AndereArt; the maker refuses it too, for calls that do not come
                                // through the menu.
                                return e->art() == Element::AndereArt ? nullptr : new DepFenster(e);
                            })
            .imElementmenue(1, QStringLiteral("Deputat …"),
                            {{Element::LehrerArt, {}},
                             {Element::KlasseArt, {}},
                             {Element::KopplungArt, {}},
                             {Element::FachArt, {}},
                             {Element::RaumArt, {}}}),
        Fensterart::schule(fk::deputat, 2,
                           [](Schule* schule, const Fensterangaben&) -> QWidget* { return new AlleKurseFenster(schule); })
            .imMenue(Menue::Daten, {}, QStringLiteral("Kurse …"), 120, QKeySequence(QStringLiteral("Ctrl+Shift+K"))),
        tabelle(fk::uvTabelle, 4, true),
        tabelle(fk::lkTabelle, 5, false),
        statistik(fk::statistikLe, 20, "Lehrer", 130),
        statistik(fk::statistikKl, 21, "Klassen", 131),
        statistik(fk::statistikKo, 22, "Kopplungen", 132),
        statistik(fk::statistikFa, 23, "Fächer", 133),
        statistik(fk::statistikRa, 24, "Räume", 134),
        statistik(fk::statistikUV, 25, "UV-Tabellen", 135),
        // Opened by the statistics windows for a range of days; never remembered.
        Fensterart::schule(fk::statistikVonBis, 0,
                           [](Schule*, const Fensterangaben&) -> QWidget* { return new StatistikVonBisController; }),
    });
}
