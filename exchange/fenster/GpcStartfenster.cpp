/*
 * Lets the planner set a range of days and writes one CSV export for it. A change in either picker
 * moves the limit of the other and stores the range at once, so the next window opened starts with
 * it. The window keeps no copy of the range: wahl reads the pickers whenever it is needed.
 */
#include "GpcStartfenster.h"

#include "Einstellungen.h"
#include "Exportschreiber.h"
#include "Kalender.h"
#include "Schule.h"
#include "StandardAustauschdialoge.h"
#include "TavoPicker.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

const Optionstabelle<GpcExporte::Wahl>& GpcStartfenster::tabelle()
{
    // The holiday test in Wahl is not listed, so it is neither stored nor read back; wahl takes it
    // from the school's rules each time.
    static const Optionstabelle<GpcExporte::Wahl> optionen = {{vonSchluessel, &GpcExporte::Wahl::von},
                                                              {bisSchluessel, &GpcExporte::Wahl::bis}};
    return optionen;
}

GpcStartfenster::GpcStartfenster(Schule* schule, GpcExportArt art, QWidget* parent)
    : Dokumentfenster(schule, parent), art_(std::move(art))
{
    setzeTitel(art_.titel);
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* felder = new QFormLayout;
    von_ = new TavoPicker(mitte);
    bis_ = new TavoPicker(mitte);
    for (TavoPicker* p : {von_, bis_}) {
        p->setCalendarPopup(true);
        p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    felder->addRow(QStringLiteral("Von:"), von_);
    felder->addRow(QStringLiteral("Bis:"), bis_);
    spalte->addLayout(felder);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    setCentralWidget(mitte);
    // A day not stored yet is today.
    const GpcExporte::Wahl gespeichert = optionen::lies(tabelle(), Einstellungen::instanz(),
                                                        {.von = Kalender::heute(), .bis = Kalender::heute()});
    setzeZeitraum(gespeichert.von, gespeichert.bis);
    // Connected only after the stored range is set, so that opening the window writes no
    // preferences.
    for (TavoPicker* p : {von_, bis_})
        connect(p, &QDateEdit::dateChanged, this, &GpcStartfenster::datumsAction);
    connect(knopf, &QPushButton::clicked, this, &GpcStartfenster::exportieren);
}

GpcExporte::Wahl GpcStartfenster::wahl() const
{
    return {.von = von(), .bis = bis(), .istFerien = schule()->regeln().istFerien};
}

QDate GpcStartfenster::von() const
{
    return von_->date();
}

QDate GpcStartfenster::bis() const
{
    return bis_->date();
}

void GpcStartfenster::setzeZeitraum(const QDate& von, const QDate& bis)
{
    // With signals blocked, a range set by code is not stored. The old limits have to go first,
    // because a picker clamps its date to them: with 2 to 6 March set, a new start of 10 March
    // would end up as 6 March.
    const QSignalBlocker a(von_);
    const QSignalBlocker b(bis_);
    von_->clearMaximumDate();
    bis_->clearMinimumDate();
    von_->setDate(von);
    bis_->setDate(bis);
    verknuepfe();
}

// The start can never pass the end, nor the end the start.
void GpcStartfenster::verknuepfe()
{
    // A new limit can itself move a date, which would otherwise call datumsAction again. If the
    // start lies after the end it is pulled back: 10 March to 5 March becomes 5 March for both.
    const QSignalBlocker a(von_);
    const QSignalBlocker b(bis_);
    von_->setMaximumDate(bis_->date());
    bis_->setMinimumDate(von_->date());
}

void GpcStartfenster::datumsAction()
{
    verknuepfe();
    optionen::schreibe(tabelle(), wahl(), Einstellungen::instanz());
}

void GpcStartfenster::exportieren()
{
    StandardAustauschdialoge dialoge(this);
    QString pfad = dialoge.sichern({art_.titel, QStringLiteral("csv-Datei"), QStringLiteral("*.csv"),
                                    QStringLiteral("csv")});
    // An empty path means that no file was chosen, so nothing is written.
    if (pfad.isEmpty())
        return;
    // Another ending is kept and extended: "tage.txt" becomes "tage.txt.csv", while "tage.CSV"
    // stays as it is.
    if (QFileInfo(pfad).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) != 0)
        pfad += QStringLiteral(".csv");
    exportiereNach(pfad);
}

bool GpcStartfenster::exportiereNach(const QString& pfad)
{
    StandardAustauschdialoge dialoge(this);
    OhneFortschritt still;
    return Exportschreiber::schreibe(dialoge, QStringLiteral("GPC-Daten Exportfehler"), pfad,
                                     art_.schreibe(*schule(), wahl(), still));
}
