/*
 * Prints the abbreviation lists of the element groups whose boxes are ticked. The keys from
 * gruppenSchluessel(), the titles and the flags in Kuerzeloptionen::mit run in parallel: position
 * i means the same group in each, so a new group has to go to the same place in all three. The
 * element list is hidden, since whole groups are chosen here.
 */
#include "Kuerzeldialog.h"

#include "Druckliste.h"
#include "Druckoptionen.h"
#include "Einstellungen.h"
#include "Kuerzeldruck.h"

#include <QCheckBox>

#include <algorithm>

namespace opt = praef::druck;

namespace {

// The box of each group, in the print's order. The teachers' box is the one option of the prints
// that starts on.
std::array<FlagSchluessel, Kuerzeloptionen::gruppen> gruppenSchluessel(const Druckoptionen& d)
{
    // The teachers' key is a fixed preference, while the others are looked up through d.
    return {praef::druckKueMitLe,     d.schluessel(opt::mitKl), d.schluessel(opt::mitKo),
            d.schluessel(opt::mitFa), d.schluessel(opt::mitRa), d.schluessel(opt::mitUV)};
}

Kuerzeloptionen liesOptionen(const Druckoptionen& d)
{
    const auto schluessel = gruppenSchluessel(d);
    Kuerzeloptionen o;
    for (std::size_t i = 0; i < o.mit.size(); ++i)
        o.mit[i] = Einstellungen::instanz().lies(schluessel[i]);
    return o;
}

} // namespace

Kuerzeldialog::Kuerzeldialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Kürzel"), optionen, parent)
{
    liste()->hide();
    const auto schluessel = gruppenSchluessel(druckoptionen());
    for (std::size_t i = 0; i < Kuerzeloptionen::titel.size(); ++i) {
        QCheckBox* box = option(QString::fromUtf8(Kuerzeloptionen::titel[i]), schluessel[i]);
        // Ticking or clearing a box can change the answer of druckbar(), so the print button is
        // updated each time.
        connect(box, &QCheckBox::toggled, this, [this] { druckEnable(); });
        gruppen_.push_back(box);
    }
    // Runs once more after the loop, because the boxes may start with none ticked and druckbar()
    // needs all of them in gruppen_.
    druckEnable();
}

bool Kuerzeldialog::druckbar() const
{
    return std::any_of(gruppen_.begin(), gruppen_.end(), [](const QCheckBox* b) { return b->isChecked(); });
}

std::unique_ptr<Druck> Kuerzeldialog::erstelleDruck()
{
    return Kuerzeldruck::erstelle(*schule(), liesOptionen(druckoptionen()), grundlage(), textmass());
}
