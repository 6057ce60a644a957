/*
 * Collects all menu entries of a document into one list: first the fixed ones written here per
 * menu, then those the window kinds bring along. A stable sort by menu and rank then mixes the two
 * sources, so ranks alone decide where a window's entry falls between the separators. Element
 * entries are derived from the window kinds as well, but merged to one per element kind and
 * column.
 */
#include "Menuetabelle.h"

#include "Elementwahl.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"

#include <algorithm>

namespace fk = fensterkennung;

namespace {

using Menue = Menueeintrag::Menue;
using Befehl = Menueeintrag::Befehl;

// Rank and number stay 0 here; callers whose entries need them set them on the returned copy.
Menueeintrag befehl(Menue menue, const QString& unter, const QString& titel, Befehl b, const QString& kennung = {},
                    const QKeySequence& kurz = {})
{
    Menueeintrag e;
    e.menue = menue;
    e.untermenue = unter;
    e.titel = titel;
    e.befehl = b;
    e.kennung = kennung;
    e.kurz = kurz;
    return e;
}

Menueeintrag trenner(Menue menue, const QString& unter = {})
{
    return befehl(menue, unter, {}, Befehl::Trenner);
}

Menueeintrag mitRang(Menueeintrag e, int rang)
{
    e.rang = rang;
    return e;
}

// Menus without window kinds' rows stand in the order written.
std::vector<Menueeintrag> inReihe(std::vector<Menueeintrag> eintraege)
{
    int rang = 0;
    for (Menueeintrag& e : eintraege)
        e.rang = rang++;
    return eintraege;
}

// Carries the window kind of the substitutions, so the entry is tied to that window being
// available.
Menueeintrag vertretungstag(int tageNachHeute, const QString& titel, const QKeySequence& kurz)
{
    Menueeintrag e = befehl(Menue::Vertretung, {}, titel, Befehl::Vertretungstag, fk::vertretungen, kurz);
    e.nummer = tageNachHeute;
    return e;
}

// The untitled entries stand for a varying number of formats or windows. The separator has the
// same submenu name as the exports, which places it inside that submenu between the two groups.
std::vector<Menueeintrag> dateiEintraege()
{
    const QString imp = QStringLiteral("Importieren");
    const QString exp = QStringLiteral("Exportieren");
    return inReihe({
        befehl(Menue::Datei, imp, {}, Befehl::Importe),
        befehl(Menue::Datei, exp, {}, Befehl::Exporte),
        trenner(Menue::Datei, exp),
        befehl(Menue::Datei, exp, {}, Befehl::Fensterexporte),
    });
}

// One entry per element kind and column of the element windows' rows, in the order of the kinds,
// then of the columns; a column's first row gives its title. Shortcuts without Ctrl: Ctrl held
// asks for several elements.
std::vector<Menueeintrag> elementEintraege()
{
    std::vector<Menueeintrag> eintraege;
    // Several window kinds can share a column; the first titled one creates the entry and later
    // ones are skipped.
    const auto vergeben = [&eintraege](int art, int spalte) {
        return std::any_of(eintraege.begin(), eintraege.end(),
                           [&](const Menueeintrag& e) { return e.angaben.art == art && e.nummer == spalte; });
    };
    for (const Fensterart& f : Fensterarten::alle()) {
        const Elementplatz& platz = f.elementplatz;
        for (const auto& [art, kurz] : platz.arten) {
            // A row without a title does not claim its column, so a later row with a title can
            // still supply the entry.
            if (platz.titel.isEmpty() || vergeben(art, platz.spalte))
                continue;
            Menueeintrag e = befehl(Menue::Elemente, Elementwahl::name(art), platz.titel, Befehl::Elementfenster, {}, kurz);
            e.angaben.art = art;
            e.nummer = platz.spalte;
            // Kind 2 in column 3 gets rank 23. Columns must stay below 10, or they run into the
            // next kind: kind 1 in column 10 would share rank 20 with kind 2 in column 0.
            e.rang = 10 * art + platz.spalte;
            eintraege.push_back(e);
        }
    }
    return eintraege;
}

std::vector<Menueeintrag> planungsEintraege()
{
    const Menue p = Menue::Planung;
    // Only separators: the visible entries of this menu come from the window kinds, whose ranks
    // fall between these.
    return {mitRang(trenner(p), 200), mitRang(trenner(p), 300), mitRang(trenner(p), 400)};
}

std::vector<Menueeintrag> datenEintraege()
{
    const Menue d = Menue::Daten;
    return {
        mitRang(trenner(d), 200),
        mitRang(befehl(d, {}, QStringLiteral("Nicht benutzte Räume aus Kursen löschen …"), Befehl::RaeumeLoeschen), 210),
        mitRang(trenner(d), 300),
    };
}

std::vector<Menueeintrag> vertretungsEintraege()
{
    const Menue v = Menue::Vertretung;
    return {
        mitRang(vertretungstag(0, QStringLiteral("Heute"), QKeySequence(QStringLiteral("Ctrl+1"))), 110),
        mitRang(vertretungstag(1, QStringLiteral("Morgen"), QKeySequence(QStringLiteral("Ctrl+2"))), 120),
        mitRang(befehl(v, {}, QStringLiteral("Anderer Tag …"), Befehl::AndererTag, fk::vertretungen,
                       QKeySequence(QStringLiteral("Ctrl+3"))),
                130),
        mitRang(trenner(v), 200),
        mitRang(trenner(v), 300),
    };
}

} // namespace

std::vector<Menueeintrag> Menuetabelle::eintraege()
{
    std::vector<Menueeintrag> alle;
    // The parts are plain functions called in turn. Their order matters only for equal menu and
    // rank, where the stable sort keeps it.
    for (auto teil : {dateiEintraege, elementEintraege, planungsEintraege, datenEintraege, vertretungsEintraege})
        for (const Menueeintrag& e : teil())
            alle.push_back(e);
    // A window kind without a menu title gets no entry of its own here, though it may still appear
    // through its element column.
    for (const Fensterart& f : Fensterarten::alle())
        if (!f.menueplatz.titel.isEmpty())
            alle.push_back(f.menueeintrag());
    // The table's own entries first where a rank is shared.
    std::stable_sort(alle.begin(), alle.end(), [](const Menueeintrag& a, const Menueeintrag& b) {
        // Menus compare by their order in the enum, then by rank: Planung 200 comes before Planung
        // 300, and both before Daten 110.
        return std::pair(a.menue, a.rang) < std::pair(b.menue, b.rang);
    });
    return alle;
}

QString Menuetabelle::titel(Menueeintrag::Menue menue)
{
    // The letter after each & is the keyboard mnemonic and differs from menu to menu; Daten uses t
    // because Datei has D.
    switch (menue) {
    case Menue::Datei: return QStringLiteral("&Datei");
    case Menue::Elemente: return QStringLiteral("&Elemente");
    case Menue::Planung: return QStringLiteral("&Planung");
    case Menue::Daten: return QStringLiteral("Da&ten");
    case Menue::Vertretung: return QStringLiteral("&Vertretung");
    case Menue::Drucken: return QStringLiteral("Dr&ucken");
    }
    return {};
}

std::vector<Menueeintrag::Menue> Menuetabelle::leiste()
{
    // Datei is left out because the menu bar builds it itself, ahead of Edit.
    return {Menue::Elemente, Menue::Planung, Menue::Daten, Menue::Vertretung, Menue::Drucken};
}
