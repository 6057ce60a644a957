/*
 * Saving turns an owner's registered windows into a number, a frame and sometimes a day, and
 * writes that list into the owner; restoring reads the list, translates each number back into an
 * identifier and has the window made again. `Fenstermenge` supplies the open windows, `Fenstertyp`
 * translates in both directions and `Fensterliste` handles the bytes. The numbers outlive the
 * program run, so both directions must agree on them. A record whose number names no window is
 * skipped.
 */
#include "Fenstergedaechtnis.h"

#include "Context.h"
#include "Elementfenster.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fensterliste.h"
#include "Fenstermenge.h"
#include "Fenstertyp.h"
#include "NachNr.h"
#include "Records.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace {

Fenstermenge& mengeVon(const store::Record* record)
{
    return record->context()->service<Fenstermenge>();
}

Fensterangaben angabenVon(const QWidget* fenster)
{
    const auto* zustand = dynamic_cast<const Fensterzustand*>(fenster);
    return zustand ? zustand->fensterangaben() : Fensterangaben{};
}

// Every element of the school, kind by kind in the order the quit and the reopening visit them.
std::vector<Element*> alleElemente(const Schule* schule)
{
    std::vector<Element*> elemente;
    const auto dazu = [&elemente](const auto& menge) {
        for (auto* e : nachNr(menge))
            elemente.push_back(e);
    };
    dazu(schule->lehrer());
    dazu(schule->klassen());
    dazu(schule->kopplungen());
    dazu(schule->faecher());
    dazu(schule->raeume());
    dazu(schule->uvs());
    return elemente;
}

// `art` turns a window into its record, or returns nothing to leave it out. With windows A, B, C
// and nothing for B, the list becomes A, C in registration order, which is also the order of
// reopening. An owner without windows still gets an empty list written, so an earlier one does not
// survive.
template <class Besitzer, class Art>
void merkeFuer(Besitzer* besitzer, Art art)
{
    std::vector<TavoFenster> liste;
    for (const Fenstermenge::Eintrag& e : mengeVon(besitzer).fensterVon(besitzer)) {
        const std::optional<TavoFenster> eintrag = art(e);
        if (eintrag)
            liste.push_back(*eintrag);
    }
    besitzer->setFenster(Fensterliste::schreibe(liste));
}

TavoFenster eintragFuer(const QWidget* fenster, int art)
{
    // The day stays empty here; the school overload fills it in for kinds that need one.
    return TavoFenster{art, TavoFenster::alsRahmen(fenster->geometry()), {}};
}

} // namespace

void Fenstergedaechtnis::merke(Element* element)
{
    merkeFuer(element, [](const Fenstermenge::Eintrag& e) -> std::optional<TavoFenster> {
        return eintragFuer(e.fenster, Fenstertyp::elementArt(e.kennung));
    });
}

void Fenstergedaechtnis::merke(Schule* schule)
{
    merkeFuer(schule, [](const Fenstermenge::Eintrag& e) -> std::optional<TavoFenster> {
        const Fensterangaben angaben = angabenVon(e.fenster);
        const int art = Fenstertyp::schulArt(e.kennung, angaben);
        // A number of zero or below marks a window that is not remembered.
        if (art <= 0)
            return std::nullopt;
        TavoFenster eintrag = eintragFuer(e.fenster, art);
        if (Fenstertyp::mitDatum(art))
            eintrag.datum = angaben.datum;
        return eintrag;
    });
}

void Fenstergedaechtnis::merke(Vertretung* vertretung)
{
    merkeFuer(vertretung, [](const Fenstermenge::Eintrag& e) -> std::optional<TavoFenster> {
        return eintragFuer(e.fenster, Fenstertyp::vertretungsArt(e.kennung));
    });
}

void Fenstergedaechtnis::merkeAlle(Schule* schule)
{
    // Encloses all the writes below; the `merke` overloads open no action of their own.
    store::Context::Action action(*schule->context(), QStringLiteral("Fenster merken"));
    for (Element* e : alleElemente(schule))
        merke(e);
    merke(schule);
    for (Vertretung* v : schule->vertretung())
        merke(v);
}

void Fenstergedaechtnis::stelleWiederHer(Element* element)
{
    for (const TavoFenster& eintrag : Fensterliste::lies(element->fenster())) {
        QWidget* fenster = nullptr;
        const std::optional<QString> kennung = Fenstertyp::elementKennung(eintrag.art);
        // An empty `kennung` equals no identifier, so an unknown number passes both branches,
        // `fenster` stays null and `setzeRahmen` does nothing. The plan comes first because its
        // opener takes a `Planelement`; for another element no window opens.
        if (kennung == fensterkennung::plan) {
            if (element->is<Planelement>())
                fenster = Elementfenster::planFenster(static_cast<Planelement*>(element));
        } else if (kennung) {
            fenster = Elementfenster::oeffne(element, *kennung);
        }
        setzeRahmen(fenster, eintrag);
    }
}

void Fenstergedaechtnis::stelleWiederHer(Schule* schule)
{
    for (const TavoFenster& eintrag : Fensterliste::lies(schule->fenster())) {
        std::optional<Fenstertyp::Schulfenster> art = Fenstertyp::schulFenster(eintrag.art);
        if (!art)
            continue;
        if (Fenstertyp::mitDatum(eintrag.art)) {
            // A day window without its day cannot say what it shows.
            if (!eintrag.datum.isValid())
                continue;
            // The number gives only the kind; the day has to be set before the maker receives the
            // state.
            art->angaben.datum = eintrag.datum;
        }
        QWidget* fenster = Fensterfabrik::instanz().schulfenster(art->kennung, schule, art->angaben);
        if (!fenster)
            continue;
        // Without this registration the next `merke` would not find the window and would leave it
        // out of the list.
        mengeVon(schule).anmelden(schule, fenster, art->kennung);
        fenster->show();
        setzeRahmen(fenster, eintrag);
    }
}

void Fenstergedaechtnis::stelleWiederHer(Vertretung* vertretung)
{
    for (const TavoFenster& eintrag : Fensterliste::lies(vertretung->fenster())) {
        const std::optional<QString> kennung = Fenstertyp::vertretungsKennung(eintrag.art);
        if (!kennung)
            continue;
        QWidget* fenster = Fensterfabrik::instanz().vertretungsfenster(*kennung, vertretung);
        if (!fenster)
            continue;
        mengeVon(vertretung).anmelden(vertretung, fenster, *kennung);
        fenster->show();
        setzeRahmen(fenster, eintrag);
    }
}

void Fenstergedaechtnis::stelleAlleWiederHer(Schule* schule)
{
    for (Element* e : alleElemente(schule))
        stelleWiederHer(e);
    for (Vertretung* v : schule->vertretung().toVector())
        stelleWiederHer(v);
    stelleWiederHer(schule);
}

void Fenstergedaechtnis::schliesseVertretungsfenster(Schule* schule)
{
    QStringList kennungen;
    // Windows are matched by identifier, not by row: if one of three rows sharing an identifier
    // carries the flag, the windows of all three are closed.
    for (const Fensterart& art : Fensterarten::alle())
        if (art.vertretungsplanung)
            kennungen.append(*art.kennung);
    // Collected first: closing takes a window out of the set being searched.
    std::vector<QPointer<QWidget>> zuSchliessen;
    const auto sammle = [&](const store::Record* besitzer) {
        for (const Fenstermenge::Eintrag& e : mengeVon(besitzer).fensterVon(besitzer))
            if (kennungen.contains(e.kennung))
                zuSchliessen.push_back(e.fenster);
    };
    sammle(schule);
    for (const Vertretung* v : schule->vertretung())
        sammle(v);
    // Closing one window can destroy another in the list; its `QPointer` then reads null and is
    // passed over.
    for (const QPointer<QWidget>& f : zuSchliessen)
        if (f)
            f->close();
}

void Fenstergedaechtnis::setzeRahmen(QWidget* fenster, const TavoFenster& eintrag)
{
    if (!fenster)
        return;
    // A frame that yields no rectangle leaves the window with the geometry it already has.
    if (const std::optional<QRect> rahmen = TavoFenster::alsRechteck(eintrag.rahmen))
        fenster->setGeometry(*rahmen);
}
