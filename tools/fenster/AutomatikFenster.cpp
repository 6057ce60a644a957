/*
 * Offers a list of courses, runs the automatic placement on the selected ones and can then show
 * those it could not place. auswahl_ decides which courses are offered; the handlers change it and
 * then call fuelle, which copies them into gezeigt_ and the table. Row i of the table stands for
 * gezeigt_[i], and selection and double click are translated through that pairing. The element
 * dialog and the run are held as functions that can be replaced from outside.
 */
#include "AutomatikFenster.h"

#include "Einstellungen.h"
#include "Fensterfabrik.h"
#include "KuerzelOhneController.h"
#include "Planloeschung.h"
#include "Praeferenzbindung.h"
#include "Regelwerte.h"
#include "Records.h"
#include "RechenBogen.h"
#include "Zeilenwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString ohne = QStringLiteral("ohne");

} // namespace

AutomatikFenster::AutomatikFenster(Schule* schule, std::vector<Kurs*> kurse, QWidget* parent)
    : Dokumentfenster(schule, parent), auswahl_(schule, std::move(kurse))
{
    setzeTitel(QStringLiteral("Automatisches Rechnen"));
    auto* inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(inhalt);
    auto* kopf = new QHBoxLayout;
    artWahl_ = new QComboBox(inhalt);
    const QStringList arten = {QStringLiteral("Lehrer"), QStringLiteral("Klassen"), QStringLiteral("Kopplungen"),
                               QStringLiteral("Fächer"), QStringLiteral("Räume")};
    // The item data holds the kind, counted from 1, while the combo box counts from 0: "Klassen"
    // is at index 1 with kind 2. Code that needs the kind must read the data, not the index.
    for (int i = 0; i < arten.size(); ++i)
        artWahl_->addItem(arten[i], i + 1);
    filter_ = new QCheckBox(QStringLiteral("Filter"), inhalt);
    filterKnopf_ = new QPushButton(ohne, inhalt);
    filterKnopf_->setEnabled(false);
    kopf->addWidget(artWahl_);
    kopf->addWidget(filter_);
    kopf->addWidget(filterKnopf_);
    kopf->addStretch();
    layout->addLayout(kopf);
    liste_ = new QTableWidget(0, 2, inhalt);
    liste_->setHorizontalHeaderLabels({QStringLiteral("Kurs"), QStringLiteral("Rest")});
    liste_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    liste_->verticalHeader()->hide();
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 6);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(liste_, 1);
    layout->addWidget(optionen(inhalt));
    rechnen_ = new QPushButton(QStringLiteral("Rechnen"), inhalt);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(rechnen_);
    layout->addLayout(unten);
    setCentralWidget(inhalt);
    resize(520, 560);

    // The member is reached through `this`, because the constructor's parameter of the same name
    // hides it and is not captured.
    auswahlDialog_ = [this](const std::vector<Element*>& menge, Element* vorwahl) -> std::optional<Element*> {
        KuerzelOhneController wahl(this->schule(), menge, vorwahl, this);
        wahl.setWindowModality(Qt::WindowModal);
        if (wahl.exec() != 1)
            return std::nullopt;
        return wahl.gewaehltesElement();
    };
    lauf_ = [](RechenBogen& bogen) { return bogen.exec(); };
    // `activated` is sent for the user's choice only, so the setCurrentIndex in waehleArt does not
    // call back into it.
    connect(artWahl_, &QComboBox::activated, this, [this](int i) { waehleArt(artWahl_->itemData(i).toInt()); });
    connect(filter_, &QCheckBox::toggled, this, &AutomatikFenster::schalteFilter);
    connect(filterKnopf_, &QPushButton::clicked, this, &AutomatikFenster::waehleFilterElement);
    connect(liste_, &QTableWidget::itemSelectionChanged, this,
            [this] { rechnen_->setEnabled(!gewaehlteKurse().empty()); });
    connect(rechnen_, &QPushButton::clicked, this, &AutomatikFenster::rechne);
    connect(liste_, &QTableWidget::cellDoubleClicked, this, [this](int zeile) {
        if (zeile >= 0 && zeile < static_cast<int>(gezeigt_.size()))
            Fensterfabrik::instanz().kursfenster(gezeigt_[static_cast<std::size_t>(zeile)]);
    });
    fuelle();
}

// No pointers to these fields are kept. They are bound to the stored preferences, and rechne reads
// its options from there when a run starts.
QWidget* AutomatikFenster::optionen(QWidget* eltern)
{
    auto* kasten = new QWidget(eltern);
    auto* form = new QFormLayout(kasten);
    form->addRow(QStringLiteral("Neu bewerten nach Stunden:"), praeferenzbindung::zahl(kasten, praef::autoStunden));
    form->addRow(QStringLiteral("Prozente:"), praeferenzbindung::zahl(kasten, praef::autoProzente));
    form->addRow(praeferenzbindung::flag(kasten, praef::autoRaumUnwichtig, Regelwerte::text(praef::autoRaumUnwichtig)));
    form->addRow(
        praeferenzbindung::flag(kasten, praef::autoEinzelUnwichtig, QStringLiteral("Einzelstunden nicht beachten")));
    form->addRow(praeferenzbindung::flag(kasten, praef::autoFreiUnwichtig, Regelwerte::text(praef::autoFreiUnwichtig)));
    return kasten;
}

void AutomatikFenster::waehleArt(int art)
{
    auswahl_.setFolgtDerSchule(true);
    auswahl_.setArt(art);
    // The box is set from the kind auswahl_ now holds, not from the argument, so it shows what is
    // really in force. findData turns the kind back into an index, such as 5 into 4.
    artWahl_->setCurrentIndex(artWahl_->findData(auswahl_.art()));
    fuelle();
}

void AutomatikFenster::schalteFilter(bool an)
{
    auswahl_.setFolgtDerSchule(true);
    // When called from code this changes the box, and its signal runs the method once more with
    // the same value. On a click the box already has the value and no second signal follows.
    filter_->setChecked(an);
    filterKnopf_->setEnabled(an);
    // Switching on only frees the button; the list stays as it is until an element has been
    // chosen.
    if (an)
        return;
    filterKnopf_->setText(ohne);
    auswahl_.filterAus();
    fuelle();
}

void AutomatikFenster::waehleFilterElement()
{
    auswahl_.setFolgtDerSchule(true);
    const std::optional<Element*> gewaehlt =
        auswahlDialog_(Planloeschung::elemente(schule(), auswahl_.art()), auswahl_.element());
    // Cancelling keeps the present filter and its label, unlike the null element below, which sets
    // the filter to "ohne".
    if (!gewaehlt)
        return;
    if (*gewaehlt) {
        filterKnopf_->setText((*gewaehlt)->kuerzel());
        auswahl_.filterMit(*gewaehlt);
    } else {
        filterKnopf_->setText(ohne);
        auswahl_.filterOhne();
    }
    fuelle();
}

void AutomatikFenster::rechne()
{
    // A copy taken before the sheet opens, so a refresh of the list during the run does not change
    // which courses it works on.
    const std::vector<Kurs*> kurse = gewaehlteKurse();
    // The method is public and may be called without the button, so an empty selection has to be
    // caught here as well.
    if (kurse.empty())
        return;
    rechnen_->setEnabled(false);
    const Einstellungen& e = Einstellungen::instanz();
    Automatiklauf::Optionen optionen;
    // Values below 1 fall back to 300: a stored 0 gives 300, a stored 50 stays 50.
    optionen.neuBewertenNach = e.lies(praef::autoStunden) >= 1 ? e.lies(praef::autoStunden) : 300;
    optionen.einzelUnwichtig = e.lies(praef::autoEinzelUnwichtig);
    RechenBogen bogen(schule(), kurse, optionen, this);
    const int code = lauf_(bogen);
    // Here the list stops following the school and holds the courses the run reports as not
    // placeable, until an accepted run or one of the filter controls turns following on again. Any
    // other code leaves the list's source as it was.
    if (code == RechenBogen::zeigen) {
        auswahl_.setFolgtDerSchule(false);
        auswahl_.zeige(bogen.lauf().nichtSetzbar());
    } else if (code == QDialog::Accepted) {
        auswahl_.setFolgtDerSchule(true);
    }
    fuelle();
    rechnen_->setEnabled(true);
}

void AutomatikFenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // Only changes to courses concern the selection, but the table is refilled after every change,
    // so that both columns are read anew.
    if (aenderungen.touches(Kurs::entity()))
        auswahl_.kurseGeaendert();
    fuelle();
}

void AutomatikFenster::fuelle()
{
    auswahl_.setNurGekoppelt(Einstellungen::instanz().lies(praef::autoNurGekoppelteKurse));
    // Must come before gezeigt_ is replaced: the selected rows are translated through the old
    // list. Afterwards row 3 could already mean another course.
    const std::vector<Kurs*> gewaehlt = gewaehlteKurse();
    gezeigt_ = auswahl_.kurse();
    // Set while the model's signals still get through, so that the view learns of rows added or
    // removed. Only the filling of the cells is silent.
    liste_->setRowCount(static_cast<int>(gezeigt_.size()));
    {
        // One repaint for the whole list, not one per item.
        const QSignalBlocker still(liste_->model());
        for (int zeile = 0; zeile < liste_->rowCount(); ++zeile) {
            const Kurs* kurs = gezeigt_[static_cast<std::size_t>(zeile)];
            // The table takes ownership of the new item and deletes the one it replaces.
            liste_->setItem(zeile, 0, new QTableWidgetItem(kurs->langZeile()));
            auto* rest = new QTableWidgetItem(QString::number(kurs->restStunden()));
            rest->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            liste_->setItem(zeile, 1, rest);
        }
    }
    zeilenwahl::setzeEintraege(*liste_, gezeigt_, gewaehlt);
    // Asked again explicitly, since the selection may now be empty if its courses have left the
    // list.
    rechnen_->setEnabled(!gewaehlteKurse().empty());
}

// Valid only while table and gezeigt_ match, which is why fuelle calls it before and after the
// exchange but not between.
std::vector<Kurs*> AutomatikFenster::gewaehlteKurse() const
{
    return zeilenwahl::eintraege(*liste_, gezeigt_);
}
