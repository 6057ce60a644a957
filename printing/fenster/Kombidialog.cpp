/*
 * Prints the coupling-combination grid. There are no elements to choose, so the base dialog's list
 * is hidden and only option boxes remain. erstelleDruck() reads the options, builds a Kombiraster
 * from the school and the stored grid size, derives the cell measures from abbreviation widths and
 * course counts, and copies cells and conflict texts row by row into a plain structure that is
 * moved into the Kombidruck.
 */
#include "Kombidialog.h"

#include "Druckliste.h"
#include "Druckoptionen.h"
#include "Druckzellen.h"
#include "Einstellungen.h"
#include "Kombidruck.h"
#include "Kombiraster.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>

namespace opt = praef::druck;

namespace {

using G = Druckgrundlage;

// The grid's size as the combination window keeps it; 2 where it was never set.
int groesse(const ZahlSchluessel& schluessel)
{
    const int n = Einstellungen::instanz().lies(schluessel);
    // A stored zero or negative number gives 2 as well, so the raster is never asked for an empty
    // grid.
    return n > 0 ? n : 2;
}

Optionstabelle<Kombioptionen> kombitabelle(const Druckoptionen& d)
{
    using O = Kombioptionen;
    return {{d.schluessel(opt::mitLe), &O::mitLe, QStringLiteral("Lehrer der Kurse")},
            {d.schluessel(opt::mitFa), &O::mitFa, QStringLiteral("Fächer der Kurse")},
            {d.schluessel(opt::mitKonfl), &O::mitKonfl, QStringLiteral("Konflikte auflisten")},
            {d.schluessel(opt::mitDatum), &O::mitDatum, QStringLiteral("mit Datum")},
            {d.schluessel(opt::mitSeite), &O::mitSeite, QStringLiteral("mit Seitenzahl")}};
}

} // namespace

Kombidialog::Kombidialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Kombinationen"), optionen, parent)
{
    liste()->hide();
    optionsfelder(kombitabelle(druckoptionen()));
    druckEnable();
}

std::unique_ptr<Druck> Kombidialog::erstelleDruck()
{
    const Kombioptionen o = druckoptionen().lies(kombitabelle(druckoptionen()));
    Druckgrundlage g = grundlage();
    const Schriftmass mass = textmass();
    // Only read: records outside the grid stay as they are.
    const Kombiraster raster(schule(), groesse(praef::kombiZeilen), groesse(praef::kombiSpalten), Kombiraster::Draussen::lassen);
    Kombidruck::Raster r;
    // Judged by the school's records and not by the grid: a combination outside the grid also
    // makes this false.
    r.leer = schule()->kombis().empty();
    r.zeilen = raster.zeilen();
    r.spalten = raster.spalten();
    const bool mitKursen = o.mitLe || o.mitFa;
    Kombidruck::Masse m;
    // Each abbreviation width gets 5 added, and the coupling's name sets the minimum. With widths
    // of 30 for couplings, 25 for teachers and 20 for subjects, both options together give max(35,
    // 30 + 25) = 55, while either one alone stays at 35.
    m.zellenBreite = g.kuerzelBreite[G::kopplungen] + 5;
    if (o.mitLe)
        m.zellenBreite = std::max(m.zellenBreite, g.kuerzelBreite[G::lehrer] + 5 + (o.mitFa ? g.kuerzelBreite[G::faecher] + 5 : 0));
    else if (o.mitFa)
        m.zellenBreite = std::max(m.zellenBreite, g.kuerzelBreite[G::faecher] + 5);
    // The fullest cell sets the line count for the whole grid: one line for the coupling and one
    // per course, so four courses need 5. Combinations outside the grid count too. Without
    // teachers and subjects the default stays.
    for (const Kombi* k : schule()->kombis())
        if (mitKursen && k->kopplung())
            m.zeilenProZelle = std::max(m.zeilenProZelle, static_cast<int>(k->kopplung()->kurse().size()) + 1);
    m.nummer = mass.breite(QStringLiteral("55"));
    // Measured on a sample text, so the indent does not depend on the number of the row being
    // printed.
    m.einzug = mass.breite(QStringLiteral("Zeile 40:   "));
    for (int z = 0; z < r.zeilen; ++z) {
        for (int s = 0; s < r.spalten; ++s) {
            Kombidruck::Zelle zelle;
            if (const Kopplung* k = raster.zelle(z, s).kopplung) {
                zelle.kopplung = k->kuerzel();
                // With neither teachers nor subjects wanted, the loop runs over an empty vector
                // and the cell holds just the coupling's name.
                for (const Kurs* kurs : mitKursen ? nachNr(k->kurse()) : std::vector<Kurs*>{})
                    zelle.kurse.append(Kombidruck::kurszeile(druckzellen::kuerzel(kurs->angezeigterLehrer()),
                                                             druckzellen::kuerzel(kurs->fach()), o));
            }
            // Empty positions are stored too, which keeps row z, column s at index z * spalten +
            // s; with 3 columns, row 1 and column 2 are at index 5.
            r.zellen.push_back(std::move(zelle));
        }
        QStringList konflikte;
        for (const Kombiraster::Konflikt& k : raster.konfliktListe(z))
            konflikte.append(k.info());
        // A row without conflicts adds an empty list, so the index into konflikte stays the row
        // number.
        r.konflikte.push_back(std::move(konflikte));
    }
    // The head names the plain document, never with the plan version.
    g.maximaleWochen = 1;
    return std::make_unique<Kombidruck>(std::move(g), o, m, std::move(r));
}
