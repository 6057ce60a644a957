/*
 * Shows the options of the HTML site and runs its export. The controls store their changes as
 * preferences, so exportiereNach() reads no widget but fetches the options anew from
 * exportoptionen at each run. It first asks about lessons the site would leave out, then has
 * seitenexport write the pages, and ends with an error box or the line in the window.
 */
#include "HtmlExportfenster.h"

#include "Elementwahl.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"
#include "Farbendialog.h"
#include "Records.h"
#include "Stilvorlagendialog.h"
#include "Seitenexport.h"
#include "Stundengrenze.h"
#include "Stundengrenzfrage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

namespace {

// The site shows every teacher's, class's, room's and coupling's week up to the periods the plans
// show; their lessons after those are told before it is written.
bool stundenDahinterBestaetigt(QWidget* fenster, const Schule& schule, int stunden)
{
    std::vector<Element*> elemente;
    for (int art : {Element::LehrerArt, Element::KlasseArt, Element::RaumArt, Element::KopplungArt})
        for (Element* e : Elementwahl::angebot(&schule, art))
            elemente.push_back(e);
    // Looks at days 1 to maximaleTage() for lessons after period `stunden`: with 4, a lesson in
    // the fifth period counts. When there are none, the planner isn't asked and the export goes
    // on.
    return stundengrenzeBestaetigt(fenster, QStringLiteral("HTML-Pläne exportieren"),
                                   stundengrenze::dahinter(elemente, 1, schule.maximaleTage(), stunden), stunden,
                                   QStringLiteral("Sie fehlen in den HTML-Plänen; die Einstellungen zeigen unter "
                                                  "„Stunden pro Tag“ mehr Stunden."),
                                   QStringLiteral("Trotzdem exportieren"));
}

} // namespace

HtmlExportfenster::HtmlExportfenster(Schule* schule, QWidget* parent)
    : Exportstartfenster(schule, QStringLiteral("HTML-Pläne exportieren"),
                         QStringLiteral("Speichere HTML-Daten im Ordner"), parent)
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    // The table describes the options; the texts for the encoding's choices are handed over beside
    // it, tied to its preference.
    baue(exportoptionen::planseitentabelle(), {{&praef::htmlExportCodierung, kodierungen()}}, spalte, nullptr, mitte);
    auto* zeile = new QHBoxLayout;
    auto* css = new QPushButton(QStringLiteral("Stylesheet …"), mitte);
    auto* farben = new QPushButton(QStringLiteral("Farben …"), mitte);
    auto* exportieren = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    exportieren->setDefault(true);
    zeile->addWidget(css);
    zeile->addWidget(farben);
    zeile->addStretch();
    zeile->addWidget(exportieren);
    spalte->addLayout(zeile);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    // exec() returns when the dialog is closed, so the temporary object lives as long as it is
    // needed.
    connect(css, &QPushButton::clicked, this, [this] { Stilvorlagendialog(this).exec(); });
    connect(farben, &QPushButton::clicked, this, [this] { Farbendialog(this).exec(); });
    connect(exportieren, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

bool HtmlExportfenster::exportiereNach(const QString& ordner)
{
    // Cleared first, so that "Fertig" from an earlier run doesn't stay beside a cancelled or
    // failed one.
    meldung()->clear();
    // Read once for both steps below: the question and the pages then use the same number of
    // periods per day.
    const Planseitenoptionen optionen = exportoptionen::planseiten(*schule());
    if (!stundenDahinterBestaetigt(this, *schule(), optionen.planStdProTag))
        return false;
    const QString fehler = seitenexport::fuehreAus(*schule(), optionen, ordner);
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Die HTML-Pläne wurden nicht vollständig gespeichert."), fehler);
        return false;
    }
    meldung()->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return true;
}
