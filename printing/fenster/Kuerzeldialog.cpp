#include "Kuerzeldialog.h"

#include "Druckliste.h"
#include "Druckoptionen.h"
#include "Kuerzeldruck.h"

#include <QCheckBox>

#include <algorithm>

Kuerzeldialog::Kuerzeldialog(Schule* schule, QWidget* parent) : Druckdialog(schule, QStringLiteral("Kürzel"), parent)
{
    liste()->hide();
    for (const auto& [schluessel, titel] : Kuerzeloptionen::schalter()) {
        QCheckBox* box = option(QString::fromUtf8(titel), schluessel);
        connect(box, &QCheckBox::toggled, this, [this] { druckEnable(); });
        gruppen_.push_back(box);
    }
    druckEnable();
}

bool Kuerzeldialog::druckbar() const
{
    return std::any_of(gruppen_.begin(), gruppen_.end(), [](const QCheckBox* b) { return b->isChecked(); });
}

std::unique_ptr<Druck> Kuerzeldialog::erstelleDruck()
{
    return Kuerzeldruck::erstelle(*schule(), Kuerzeloptionen::lies(), grundlage(), textmass());
}
