#include "Menuetabelle.h"

#include "Fensterarten.h"
#include "Fensterkennung.h"

#include <algorithm>

namespace fk = fensterkennung;

namespace {

using Menue = Menueeintrag::Menue;
using Befehl = Menueeintrag::Befehl;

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

Menueeintrag fenster(Menue menue, const QString& unter, const QString& titel, const QString& kennung,
                     const QKeySequence& kurz = {})
{
    return befehl(menue, unter, titel, Befehl::Fenster, kennung, kurz);
}

Menueeintrag trenner(Menue menue, const QString& unter = {})
{
    return befehl(menue, unter, {}, Befehl::Trenner);
}

// Overviews and checks open in the state their remembered kind stands for.
Menueeintrag schulfenster(int schulArt, const QString& unter, const QString& titel)
{
    const Fensterart* art = Fensterarten::mitSchulArt(schulArt);
    Menueeintrag e = fenster(Menue::Planung, unter, titel, *art->kennung);
    e.angaben = art->angaben;
    return e;
}

Menueeintrag uebersicht(int schulArt, const QString& titel)
{
    return schulfenster(schulArt, {}, titel);
}

// Room for the entries of the window kinds registered for that menu or submenu.
Menueeintrag fensterarten(Menue menue, const QString& unter = {})
{
    return befehl(menue, unter, {}, Befehl::Fensterarten);
}

Menueeintrag vertretungstag(int tageNachHeute, const QString& titel, const QKeySequence& kurz)
{
    Menueeintrag e = befehl(Menue::Vertretung, {}, titel, Befehl::Vertretungstag, fk::vertretungen, kurz);
    e.nummer = tageNachHeute;
    return e;
}

// Tag = 10 x element kind + window kind. Shortcuts without Ctrl: Ctrl held asks for several elements.
Menueeintrag element(int tag, const QString& unter, const QString& titel, const QKeySequence& kurz = {})
{
    Menueeintrag e = befehl(Menue::Elemente, unter, titel, Befehl::Elementfenster, {}, kurz);
    e.nummer = tag;
    return e;
}

std::vector<Menueeintrag> dateiEintraege()
{
    const QString imp = QStringLiteral("Importieren");
    const QString exp = QStringLiteral("Exportieren");
    return {
        befehl(Menue::Datei, imp, {}, Befehl::Importe),
        befehl(Menue::Datei, exp, {}, Befehl::Exporte),
        trenner(Menue::Datei, exp),
        fenster(Menue::Datei, exp, QStringLiteral("GPC: Krankentage …"), fk::gpcKrankentage),
        fenster(Menue::Datei, exp, QStringLiteral("GPC: Unterrichtstage …"), fk::gpcUnterricht),
        fenster(Menue::Datei, exp, QStringLiteral("GPC: Ferienzeiten …"), fk::gpcFerien),
        trenner(Menue::Datei, exp),
        befehl(Menue::Datei, exp, {}, Befehl::Fensterexporte),
    };
}

std::vector<Menueeintrag> elementEintraege()
{
    const QString grunddaten = QStringLiteral("Grunddaten …");
    const QString deputat = QStringLiteral("Deputat …");
    const QString plan = QStringLiteral("Plan …");
    return {
        element(11, QStringLiteral("Lehrer"), grunddaten),
        element(12, QStringLiteral("Lehrer"), deputat),
        element(13, QStringLiteral("Lehrer"), plan, Qt::Key_F5),
        element(21, QStringLiteral("Klassen"), grunddaten),
        element(22, QStringLiteral("Klassen"), deputat),
        element(23, QStringLiteral("Klassen"), plan, Qt::Key_F6),
        element(31, QStringLiteral("Kopplungen"), grunddaten),
        element(32, QStringLiteral("Kopplungen"), deputat),
        element(41, QStringLiteral("Fächer"), grunddaten),
        element(42, QStringLiteral("Fächer"), deputat),
        element(51, QStringLiteral("Räume"), grunddaten),
        element(52, QStringLiteral("Räume"), deputat),
        element(53, QStringLiteral("Räume"), plan, Qt::Key_F7),
        element(61, QStringLiteral("UV-Tabellen"), grunddaten),
        element(62, QStringLiteral("UV-Tabellen"), QStringLiteral("Tabelle …")),
    };
}

std::vector<Menueeintrag> planungsEintraege()
{
    const Menue p = Menue::Planung;
    return {
        uebersicht(17, QStringLiteral("Übersicht Lehrer")),
        uebersicht(18, QStringLiteral("Übersicht Klassen")),
        uebersicht(19, QStringLiteral("Übersicht Räume")),
        fenster(p, {}, QStringLiteral("Stundenverteilung"), fk::verteilung),
        fenster(p, {}, QStringLiteral("Manuelles Rechnen"), fk::manuell),
        trenner(p),
        fenster(p, {}, QStringLiteral("Automatisch setzen …"), fk::automatik),
        befehl(p, {}, QStringLiteral("Komprimieren …"), Befehl::Komprimieren, fk::komprimieren),
        fenster(p, {}, QStringLiteral("Pläne löschen …"), fk::planLoeschen),
        trenner(p),
        fensterarten(p, QStringLiteral("Prüfen")),
        trenner(p),
        befehl(p, {}, QStringLiteral("Kombinationen von Kopplungen …"), Befehl::Kombination, fk::kombi),
    };
}

std::vector<Menueeintrag> datenEintraege()
{
    const Menue d = Menue::Daten;
    const QString stat = QStringLiteral("Statistik");
    return {
        fenster(d, {}, QStringLiteral("Kürzel …"), fk::kuerzel),
        fenster(d, {}, QStringLiteral("Kurse …"), fk::deputat, QKeySequence(QStringLiteral("Ctrl+Shift+K"))),
        fenster(d, stat, QStringLiteral("Lehrer"), fk::statistikLe),
        fenster(d, stat, QStringLiteral("Klassen"), fk::statistikKl),
        fenster(d, stat, QStringLiteral("Kopplungen"), fk::statistikKo),
        fenster(d, stat, QStringLiteral("Fächer"), fk::statistikFa),
        fenster(d, stat, QStringLiteral("Räume"), fk::statistikRa),
        fenster(d, stat, QStringLiteral("UV-Tabellen"), fk::statistikUV),
        trenner(d),
        befehl(d, {}, QStringLiteral("Nicht benutzte Räume aus Kursen löschen …"), Befehl::RaeumeLoeschen),
        trenner(d),
        fenster(d, {}, QStringLiteral("Einstellungen …"), fk::einstellungen, QKeySequence(QStringLiteral("Ctrl+,"))),
    };
}

std::vector<Menueeintrag> vertretungsEintraege()
{
    const Menue v = Menue::Vertretung;
    return {
        vertretungstag(0, QStringLiteral("Heute"), QKeySequence(QStringLiteral("Ctrl+1"))),
        vertretungstag(1, QStringLiteral("Morgen"), QKeySequence(QStringLiteral("Ctrl+2"))),
        befehl(v, {}, QStringLiteral("Anderer Tag …"), Befehl::AndererTag, fk::vertretungen,
               QKeySequence(QStringLiteral("Ctrl+3"))),
        trenner(v),
        fenster(v, {}, QStringLiteral("Vertretungsstunden"), fk::vertretungsstunden),
        fenster(v, {}, QStringLiteral("Übersicht Lehrer"), fk::vUebLe),
        fenster(v, {}, QStringLiteral("Übersicht Klassen"), fk::vUebKl),
        trenner(v),
        fenster(v, {}, QStringLiteral("Gemeinsame Termine …"), fk::termine),
    };
}

std::vector<Menueeintrag> druckEintraege()
{
    return {fensterarten(Menue::Drucken)};
}

// The entries of the rows that a room in the table stands for, by rank.
void fuegeFensterartenEin(const Menueeintrag& platz, std::vector<Menueeintrag>& ziel)
{
    std::vector<const Fensterart*> zeilen;
    for (const Fensterart& f : Fensterarten::alle()) {
        const Menueplatz& m = f.menueplatz;
        if (!m.titel.isEmpty() && m.menue == platz.menue &&
            (platz.untermenue.isEmpty() || m.untermenue == platz.untermenue))
            zeilen.push_back(&f);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Fensterart* a, const Fensterart* b) { return a->menueplatz.rang < b->menueplatz.rang; });
    for (const Fensterart* f : zeilen)
        ziel.push_back(f->menueeintrag());
}

} // namespace

std::vector<Menueeintrag> Menuetabelle::eintraege()
{
    std::vector<Menueeintrag> alle;
    for (auto teil : {dateiEintraege, elementEintraege, planungsEintraege, datenEintraege, vertretungsEintraege,
                      druckEintraege}) {
        for (const Menueeintrag& e : teil()) {
            if (e.befehl == Befehl::Fensterarten)
                fuegeFensterartenEin(e, alle);
            else
                alle.push_back(e);
        }
    }
    return alle;
}

QString Menuetabelle::titel(Menueeintrag::Menue menue)
{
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
    return {Menue::Elemente, Menue::Planung, Menue::Daten, Menue::Vertretung, Menue::Drucken};
}
