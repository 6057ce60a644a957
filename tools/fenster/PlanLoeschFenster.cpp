/*
 * Collects what to delete from the plans, as a kind, a range of elements, a mask of cells and two
 * preferences, and carries it out. waehleArt loads the elements of a kind and sets the range to
 * its ends, waehleGrenze moves one end, and zeigeGrenzen brings the buttons in line after either.
 * loesche turns this state into an order through auftrag and runs it in one blocking call, while a
 * sheet shows the progress. Changes to the data come in through aktualisiere, which keeps the
 * range free of deleted elements.
 */
#include "PlanLoeschFenster.h"

#include "Einstellungen.h"
#include "Fenstergedaechtnis.h"
#include "KuerzelOhneController.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Sperrungsmatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const auto& mitKopplungSchluessel = praef::loeschMitKopp;
// When set, fixed lessons are kept: the checkbox says so, and auftrag passes the value on as
// ohneFixiert.
constexpr const auto& fixiertBleibtSchluessel = praef::loeschMitFix;

// The choice of kind, in the order of the list; each entry carries its kind.
const std::vector<std::pair<QString, int>>& arten()
{
    static const std::vector<std::pair<QString, int>> a = {
        {QStringLiteral("Alle Kurse"), Planloeschung::alleKurse},
        {QStringLiteral("Lehrer"), 1},
        {QStringLiteral("Klassen"), 2},
        {QStringLiteral("Kopplungen"), 3},
        {QStringLiteral("Fächer"), 4},
        {QStringLiteral("Räume"), 5},
    };
    return a;
}

// The progress sheet: the courses counted down, then OK.
class LoeschBogen : public QDialog {
public:
    LoeschBogen(int kurse, QWidget* eltern) : QDialog(eltern)
    {
        setWindowTitle(QStringLiteral("Pläne löschen"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Kurse: %1").arg(kurse), this));
        balken_ = new QProgressBar(this);
        // With no courses a range of 0 to 0 would show a busy indicator, so the maximum is at
        // least 1.
        balken_->setRange(0, std::max(1, kurse));
        layout->addWidget(balken_);
        knoepfe_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        // The button stays off until fertig, so the sheet cannot be confirmed while the deletion
        // is running.
        knoepfe_->setEnabled(false);
        connect(knoepfe_, &QDialogButtonBox::accepted, this, &QDialog::accept);
        layout->addWidget(knoepfe_);
    }
    void stand(int n)
    {
        balken_->setValue(n);
        // The deletion runs on this thread without returning to the event loop, so a merely
        // scheduled update would appear too late.
        balken_->repaint();
    }
    void fertig()
    {
        // This also fills the bar when there were no courses and its maximum is 1.
        balken_->setValue(balken_->maximum());
        knoepfe_->setEnabled(true);
    }

private:
    QProgressBar* balken_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
};

} // namespace

PlanLoeschFenster::PlanLoeschFenster(Schule* schule, QWidget* parent) : Dokumentfenster(schule, parent)
{
    setzeTitel(QStringLiteral("Pläne löschen"));
    auto* inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(inhalt);
    auto* form = new QFormLayout;
    artWahl_ = new QComboBox(inhalt);
    for (const auto& [titel, art] : arten())
        artWahl_->addItem(titel, art);
    von_ = new QPushButton(inhalt);
    bis_ = new QPushButton(inhalt);
    auto* bereich = new QHBoxLayout;
    bereich->addWidget(von_);
    bereich->addWidget(new QLabel(QStringLiteral("bis"), inhalt));
    bereich->addWidget(bis_);
    form->addRow(QStringLiteral("Löschen für:"), artWahl_);
    form->addRow(QStringLiteral("Von:"), bereich);
    layout->addLayout(form);
    matrix_ = new Sperrungsmatrix(inhalt);
    // A value of 1 selects a cell, as auftrag reads it, so at first the order covers the whole
    // grid.
    std::array<int, SperrMatrixLogik::zellen> alle{};
    alle.fill(1);
    matrix_->setWerte(alle);
    layout->addWidget(matrix_);
    layout->addWidget(praeferenzbindung::flag(inhalt, mitKopplungSchluessel,
                                              QStringLiteral("Gekoppelte Kurse mit ihrer ganzen Kopplung löschen")));
    layout->addWidget(
        praeferenzbindung::flag(inhalt, fixiertBleibtSchluessel, QStringLiteral("Fixierte Stunden behalten")));
    loeschen_ = new QPushButton(QStringLiteral("Löschen"), inhalt);
    info_ = new QLabel(inhalt);
    auto* unten = new QHBoxLayout;
    unten->addWidget(info_, 1);
    unten->addWidget(loeschen_);
    layout->addLayout(unten);
    setCentralWidget(inhalt);

    // The picker is kept as a function, so grenzeWaehlen does not depend on the dialog. Any result
    // other than 1 gives null, which waehleGrenze takes as leaving the range alone.
    auswahl_ = [this](const std::vector<Element*>& menge, Element* vorwahl) -> Element* {
        KuerzelOhneController wahl(this->schule(), menge, vorwahl, this);
        wahl.setWindowModality(Qt::WindowModal);
        return wahl.exec() == 1 ? wahl.gewaehltesElement() : nullptr;
    };
    // activated fires only on a choice by the user, so the setCurrentIndex in waehleArt does not
    // lead back here.
    connect(artWahl_, &QComboBox::activated, this, [this](int i) { waehleArt(artWahl_->itemData(i).toInt()); });
    connect(von_, &QPushButton::clicked, this, [this] { grenzeWaehlen(true); });
    connect(bis_, &QPushButton::clicked, this, [this] { grenzeWaehlen(false); });
    connect(loeschen_, &QPushButton::clicked, this, &PlanLoeschFenster::loesche);
    // The first state is set by the same path as a later choice; it needs the filled list and the
    // buttons, so it comes last.
    waehleArt(Planloeschung::alleKurse);
}

void PlanLoeschFenster::waehleArt(int art)
{
    art_ = art;
    artWahl_->setCurrentIndex(artWahl_->findData(art));
    elemente_ = Planloeschung::elemente(schule(), art);
    // An empty list gives null ends, which switch the range buttons off and keep auftrag from
    // asking for courses.
    erstes_ = elemente_.empty() ? nullptr : elemente_.front();
    letztes_ = elemente_.empty() ? nullptr : elemente_.back();
    zeigeGrenzen();
}

void PlanLoeschFenster::waehleGrenze(bool unten, Element* element)
{
    if (!element)
        return;
    (unten ? erstes_ : letztes_) = element;
    // An end moved past the other pulls it along, so the range never runs backwards. With 3 to 8,
    // a lower end of 10 gives 10 to 10, and an upper end of 2 gives 2 to 2.
    if (erstes_ && letztes_ && letztes_->nr() < erstes_->nr())
        (unten ? letztes_ : erstes_) = element;
    zeigeGrenzen();
}

void PlanLoeschFenster::grenzeWaehlen(bool unten)
{
    // The present end is handed over as the preselection.
    waehleGrenze(unten, auswahl_(elemente_, unten ? erstes_ : letztes_));
}

void PlanLoeschFenster::zeigeGrenzen()
{
    // The kind for all courses has no range, so both buttons are emptied and disabled even though
    // the ends may be set.
    const bool mitBereich = art_ != Planloeschung::alleKurse && erstes_ && letztes_;
    von_->setText(mitBereich ? erstes_->kuerzel() : QString());
    bis_->setText(mitBereich ? letztes_->kuerzel() : QString());
    von_->setEnabled(mitBereich);
    bis_->setEnabled(mitBereich);
}

Planloeschung::Auftrag PlanLoeschFenster::auftrag() const
{
    Planloeschung::Auftrag a;
    // No range can be picked for this kind, so both numbers are passed as 0.
    if (art_ == Planloeschung::alleKurse)
        a.kurse = Planloeschung::kurse(schule(), art_, 0, 0);
    else if (erstes_ && letztes_)
        a.kurse = Planloeschung::kurse(schule(), art_, erstes_->nr(), letztes_->nr());
    // Only cells with exactly 1 enter the mask; any other value leaves the cell out.
    for (int i = 0; i < SperrMatrixLogik::zellen; ++i)
        a.maske[static_cast<std::size_t>(i)] = matrix_->wert(i) == 1;
    const Einstellungen& e = Einstellungen::instanz();
    a.mitKopplung = e.lies(mitKopplungSchluessel);
    a.ohneFixiert = e.lies(fixiertBleibtSchluessel);
    a.alleVersionen = schule()->gleichzeitig();
    return a;
}

int PlanLoeschFenster::loesche()
{
    Fenstergedaechtnis::schliesseVertretungsfenster(schule());
    loeschen_->setEnabled(false);
    info_->setText(QStringLiteral("Löschen…"));
    // The order is complete before anything is deleted, and its number of courses sets the length
    // of the bar.
    const Planloeschung::Auftrag a = auftrag();
    LoeschBogen bogen(static_cast<int>(a.kurse.size()), this);
    bogen.setWindowModality(Qt::WindowModal);
    // show returns at once, so the deletion can start with the sheet on screen; exec below then
    // waits for OK.
    bogen.show();
    const int geloescht = Planloeschung::loesche(schule(), a, [&bogen](int n) { bogen.stand(n); });
    bogen.fertig();
    // When the window is hidden, for example when called from code, nobody could press OK, so the
    // waiting is skipped.
    if (isVisible())
        bogen.exec();
    loeschen_->setEnabled(true);
    info_->setText(QStringLiteral("Die Kurse wurden aus den Plänen gelöscht."));
    return geloescht;
}

void PlanLoeschFenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // Elements come and go: the range keeps only what still exists.
    if (art_ == Planloeschung::alleKurse || (aenderungen.inserted().empty() && aenderungen.deleted().empty()))
        return;
    // Only the pointers are compared, so a deleted element is not accessed to find out whether it
    // is gone.
    const bool erstesDa = std::count(aenderungen.deleted().begin(), aenderungen.deleted().end(), erstes_) == 0;
    const bool letztesDa = std::count(aenderungen.deleted().begin(), aenderungen.deleted().end(), letztes_) == 0;
    elemente_ = Planloeschung::elemente(schule(), art_);
    // If either end is gone, both go back to the ends of the new list. Otherwise the chosen range
    // stays, and only the list offered to the picker is new.
    if (!erstesDa || !letztesDa)
        waehleArt(art_);
}
