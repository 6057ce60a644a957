#include "TerminFenster.h"

#include "Records.h"

#include "Kalender.h"
#include "KuerzelWahlController.h"
#include "NachNr.h"
#include "TavoPicker.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

TerminFenster::TerminFenster(Schule* schule, QWidget* parent)
    : Dokumentfenster(schule, parent)
{
    setzeTitel(QStringLiteral("gemeinsame Termine"));
    auto* mitte = new QWidget(this);
    auto* layout = new QGridLayout(mitte);
    auto* auswahl = new QPushButton(QStringLiteral("Lehrer …"), mitte);
    lehrerText_ = new QLabel(mitte);
    von_ = new TavoPicker(mitte);
    bis_ = new TavoPicker(mitte);
    von_->setDate(Kalender::heute());
    bis_->setDate(Kalender::heute());
    bereitschaften_ = new QCheckBox(QStringLiteral("Bereitschaften sind frei"), mitte);
    sperrungen_ = new QCheckBox(QStringLiteral("Sperrungen sind frei"), mitte);
    freieTage_ = new QCheckBox(QStringLiteral("keine freien Tage"), mitte);
    vertretungen_ = new QCheckBox(QStringLiteral("Fehlzeiten und Vertretungen beachten"), mitte);
    suchen_ = new QPushButton(QStringLiteral("Suchen"), mitte);
    tabelle_ = new QTableWidget(0, 2, mitte);
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Stunde")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(auswahl, 0, 0);
    layout->addWidget(lehrerText_, 0, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("von"), mitte), 1, 0);
    layout->addWidget(von_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("bis"), mitte), 1, 2);
    layout->addWidget(bis_, 1, 3);
    layout->addWidget(bereitschaften_, 2, 0, 1, 2);
    layout->addWidget(sperrungen_, 2, 2, 1, 2);
    layout->addWidget(freieTage_, 3, 0, 1, 2);
    layout->addWidget(vertretungen_, 3, 2, 1, 2);
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), mitte);
    layout->addWidget(drucken, 4, 2);
    layout->addWidget(suchen_, 4, 3);
    connect(drucken, &QPushButton::clicked, this, &TerminFenster::drucke);
    layout->addWidget(tabelle_, 5, 0, 1, 4);
    setCentralWidget(mitte);
    resize(480, 520);
    connect(auswahl, &QPushButton::clicked, this, &TerminFenster::waehleLehrer);
    connect(suchen_, &QPushButton::clicked, this, &TerminFenster::suche);
    connect(von_, &QDateEdit::dateChanged, this, [this] {
        if (von_->date() > bis_->date())
            bis_->setDate(von_->date());
    });
    connect(bis_, &QDateEdit::dateChanged, this, [this] {
        if (bis_->date() < von_->date())
            von_->setDate(bis_->date());
    });
    knopf();
}

void TerminFenster::knopf()
{
    suchen_->setEnabled(!lehrer_.empty());
    QStringList namen;
    for (const Lehrer* l : lehrer_)
        namen << l->kuerzel();
    lehrerText_->setText(namen.join(QLatin1Char(' ')));
}

void TerminFenster::setzeLehrer(const std::vector<Lehrer*>& lehrer)
{
    lehrer_ = lehrer;
    knopf();
}

void TerminFenster::setzeBereich(const QDate& von, const QDate& bis)
{
    von_->setDate(von);
    bis_->setDate(bis);
}

void TerminFenster::waehleLehrer()
{
    std::vector<Element*> angebot;
    for (Lehrer* l : nachNr(schule()->lehrer()))
        angebot.push_back(l);
    KuerzelWahlController wahl(schule(), angebot, std::vector<Element*>(lehrer_.begin(), lehrer_.end()), this);
    if (wahl.exec() != QDialog::Accepted)
        return;
    std::vector<Lehrer*> gewaehlt;
    for (Element* e : wahl.gewaehlteElemente())
        gewaehlt.push_back(static_cast<Lehrer*>(e));
    setzeLehrer(gewaehlt);
}

void TerminFenster::suche()
{
    if (lehrer_.empty())
        return;
    suchen_->setEnabled(false);
    Terminsuche::Optionen o;
    o.mitBereitschaften = bereitschaften_->isChecked();
    o.mitSperrungen = sperrungen_->isChecked();
    o.mitFreienTagen = freieTage_->isChecked();
    o.mitVertretungen = vertretungen_->isChecked();
    termine_ = Terminsuche::suche(schule(), lehrer_, von_->date(), bis_->date(), o);
    tabelle_->setRowCount(static_cast<int>(termine_.size()));
    for (std::size_t i = 0; i < termine_.size(); ++i) {
        tabelle_->setItem(static_cast<int>(i), 0,
                          new QTableWidgetItem(QLocale(QLocale::German, QLocale::Germany).toString(termine_[i].datum, QLocale::LongFormat)));
        tabelle_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(termine_[i].stunde));
    }
    knopf();
}

QString TerminFenster::drucktext() const
{
    QString text = QStringLiteral("Gemeinsame Termine für\nLehrer: ");
    for (const Lehrer* l : lehrer_)
        text += l->kuerzel() + QLatin1Char(' ');
    text += QStringLiteral("\n\nTermine:\n");
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const Termin& t : termine_)
        text += QStringLiteral("%1\t%2\n").arg(deutsch.toString(t.datum, QLocale::LongFormat), -32).arg(t.stunde);
    return text;
}

void TerminFenster::drucke()
{
    QPrinter drucker;
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument dokument;
    dokument.setPlainText(drucktext());
    dokument.print(&drucker);
}
