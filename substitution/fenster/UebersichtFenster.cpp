/*
 * Shows substitution results over a range of dates as a read-only table, one row per computed
 * entry, for teachers or for classes as chosen at construction. Changes of the stored range or of
 * the school data merely restart a short single-shot timer; when it runs out, rechne reads both
 * date fields, computes the rows and refills the table. The computed rows are kept beside the
 * table in the same order, so a double-clicked row number leads back to its date.
 */
#include "UebersichtFenster.h"

#include "Records.h"

#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "Fensteroeffner.h"
#include "Praeferenzbindung.h"
#include "TavoPicker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QTableWidget>

UebersichtFenster::UebersichtFenster(Schule* schule, Vertretungsuebersicht::Art art, QWidget* parent)
    : Dokumentfenster(schule, parent)
    , art_(art)
{
    const bool lehrer = art == Vertretungsuebersicht::Art::Lehrer;
    setzeTitel(lehrer ? QStringLiteral("Vertretungsübersicht für Lehrer") : QStringLiteral("Vertretungsübersicht für Klassen"));
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    auto* kopf = new QHBoxLayout;
    // The keys depend on art_, which the initialiser list has already set; teachers and classes
    // have separate pairs of stored dates.
    const auto zeitraum = praeferenzbindung::zeitraum(mitte, schluessel(true), schluessel(false));
    von_ = zeitraum.von;
    bis_ = zeitraum.bis;
    kopf->addWidget(new QLabel(QStringLiteral("von"), mitte));
    kopf->addWidget(von_);
    kopf->addWidget(new QLabel(QStringLiteral("bis"), mitte));
    kopf->addWidget(bis_);
    kopf->addStretch();
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), mitte);
    connect(drucken, &QPushButton::clicked, this, [this, lehrer] {
        fensteroeffner::schulfenster(this->schule(), lehrer ? fensterkennung::leVUebDruck : fensterkennung::klVUebDruck, {});
    });
    kopf->addWidget(drucken);
    layout->addLayout(kopf);
    tabelle_ = new QTableWidget(0, lehrer ? 9 : 10, mitte);
    QStringList titel = {QStringLiteral("Kürzel"), QStringLiteral("Datum"), QStringLiteral("Stunde"),
                         QStringLiteral("Art"),    QStringLiteral("Wert"),  QStringLiteral("Kurs"),
                         QStringLiteral("statt"),  QStringLiteral("verlegt"), QStringLiteral("Bemerkung")};
    // Index 4 puts the substitute between Art and Wert, which makes ten titles for the ten
    // columns; rechne inserts its text at the same index.
    if (!lehrer)
        titel.insert(4, QStringLiteral("Vertreter"));
    tabelle_->setHorizontalHeaderLabels(titel);
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabelle_, 1);
    setCentralWidget(mitte);
    resize(820, 520);

    // Starting a running timer again begins its 100 ms anew, so a burst of changes, such as both
    // ends of the range, ends in one calculation.
    start_.setSingleShot(true);
    start_.setInterval(100);
    connect(&start_, &QTimer::timeout, this, &UebersichtFenster::rechne);
    // The range is kept for next time; a change made here or in another window is shown anew.
    for (const bool von : {true, false})
        Einstellungen::instanz().beobachte(this, schluessel(von), [this] { start_.start(); });
    connect(tabelle_, &QTableWidget::cellDoubleClicked, this, [this](int z, int) {
        if (z < 0 || z >= static_cast<int>(zeilen_.size()))
            return;
        Fensterangaben angaben;
        angaben.datum = zeilen_[static_cast<std::size_t>(z)].datum;
        fensteroeffner::schulfenster(this->schule(), fensterkennung::vertretungen, angaben);
    });
    // The first fill waits for the event loop; until then the table has no rows unless rechne is
    // called directly.
    start_.start();
}

const DatumSchluessel& UebersichtFenster::schluessel(bool von) const
{
    const bool lehrer = art_ == Vertretungsuebersicht::Art::Lehrer;
    return lehrer ? (von ? praef::vertrUebLeVon : praef::vertrUebLeBis) : (von ? praef::vertrUebKlVon : praef::vertrUebKlBis);
}

void UebersichtFenster::setzeBereich(const QDate& von, const QDate& bis)
{
    von_->setDate(von);
    bis_->setDate(bis);
}

void UebersichtFenster::aktualisiere(const store::ChangeSet&)
{
    start_.start();
}

void UebersichtFenster::rechne()
{
    // A direct call also cancels a pending run, which would repeat the same work.
    start_.stop();
    const auto ergebnis = Vertretungsuebersicht::rechne(schule(), art_, von_->date(), bis_->date());
    // Without a result the earlier rows stay, both in zeilen_ and in the table, so the two still
    // match.
    if (!ergebnis)
        return;
    zeilen_ = *ergebnis;
    const bool lehrer = art_ == Vertretungsuebersicht::Art::Lehrer;
    tabelle_->setRowCount(static_cast<int>(zeilen_.size()));
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const VUebInfo& z = zeilen_[i];
        // The German locale is fixed whatever the system uses: a value of 1.5 reads 1,50.
        QStringList texte = {z.element ? z.element->kuerzel() : QString(),
                             QLocale(QLocale::German, QLocale::Germany).toString(z.datum, QLocale::ShortFormat),
                             z.stundenString(),
                             z.text,
                             QLocale(QLocale::German, QLocale::Germany).toString(z.wert, 'f', 2),
                             z.kurs ? z.kurs->langZeile() : QString(),
                             z.stattString,
                             z.verlegtString,
                             z.bemString};
        if (!lehrer)
            texte.insert(4, z.vLehrer ? z.vLehrer->kuerzel() : QString());
        for (int c = 0; c < texte.size(); ++c)
            tabelle_->setItem(static_cast<int>(i), c, new QTableWidgetItem(texte[c]));
    }
}
