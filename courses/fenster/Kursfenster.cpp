/*
 * Edits one course in a form with toolbar, further details and a grid of locks. Data goes round in
 * a circle: the widgets' handlers change the course through kursbearbeitung or Kursaktionen, and
 * aktualisiere brings the state back by calling zeigeWerte. While zeigeWerte fills the widgets,
 * zeigt_ is set, and the number and switch handlers then write nothing. The window closes itself
 * once its course is no longer live. Stepping hands element_ on, so the next window walks through
 * the same element's courses.
 */
#include "Kursfenster.h"

#include "Context.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Elementfensterbefehl.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Kursaktionen.h"
#include "Kursbearbeitung.h"
#include "Kursdialoge.h"
#include "Nachbarn.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Schulfenster.h"
#include "Sperrungsmatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {
using kursbearbeitung::Kursangabe;

// Pairs a course property with its caption, so that the constructor can build these widgets in
// loops. A new row in a table below is enough for a new field, as zeigeWerte goes through the
// created boxes.
struct Feld {
    Kursangabe angabe;
    const char* titel;
};
const Feld zahlFelder[] = {{Kursangabe::Faktor, "Faktor"},
                           {Kursangabe::StundenProTag, "Stunden pro Tag"},
                           {Kursangabe::Einzelstunden, "Einzelstunden"},
                           {Kursangabe::Tabelle, "Tabelle"}};
const Feld schalterFelder[] = {{Kursangabe::NichtVerplanen, "nicht verplanen"},
                               {Kursangabe::NichtZaehlenLehrer, "nicht zählen für Lehrer"},
                               {Kursangabe::NichtZaehlenKlasse, "nicht zählen für Klassen"}};

// Joins lines into one for a button: "A\nB" becomes "A B". Text that is empty or only whitespace
// becomes a dash, so the button never looks blank.
QString zeile(const QString& untereinander)
{
    return untereinander.simplified().isEmpty() ? QStringLiteral("–") : untereinander.simplified();
}

} // namespace

Kursfenster::Kursfenster(Kurs* kurs, store::Record* element, QWidget* parent)
    : Dokumentfenster(kurs->schule(), parent), kurs_(kurs), element_(element),
      dialoge_(kurs->context()->service<Kursdialoge>())
{
    setzeTitel(QStringLiteral("Kurs %1").arg(kurs->langZeile()));
    QToolBar* leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setMovable(false);
    // Read once here: 0 means text, other values mean icons.
    const bool symbol = Einstellungen::instanz().lies(praef::werkzeugDarstellung) != 0;
    leiste->setToolButtonStyle(symbol ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Voriger"), this, [this] { voriger(); });
    leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Nächster"), this,
                      [this] { naechster(); });
    leiste->addAction(style()->standardIcon(QStyle::SP_DialogDiscardButton), QStringLiteral("Stunden im Plan löschen"),
                      this, &Kursfenster::setzungenLoeschen);
    for (const auto& [titel, kennung, aufruf] :
         {std::tuple{QStringLiteral("Manuelles Rechnen"), fensterkennung::manuell,
                     QStringLiteral("Aufruf des Manuellfensters nicht möglich.")},
          std::tuple{QStringLiteral("Automatisches Rechnen"), fensterkennung::automatik,
                     QStringLiteral("Aufruf des Automatikfensters nicht möglich.")}}) {
        // The lambda keeps its own copies, because the tuples of the loop are gone when the action
        // is triggered.
        QAction* a = leiste->addAction(style()->standardIcon(QStyle::SP_MediaPlay), titel, this,
                                       [this, n = titel, k = kennung, t = aufruf] { rechne(n, k, t); });
        a->setEnabled(Fensterfabrik::instanz().hatSchulfenster(kennung));
    }
    QAction* alle = leiste->addAction(style()->standardIcon(QStyle::SP_DesktopIcon), QStringLiteral("Alle Beteiligten"),
                                      this, &Kursfenster::alleBeteiligtenAnzeigen);
    alle->setEnabled(Fensterfabrik::instanz().hatElementfenster(QStringLiteral("Plan")));
    leiste->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Drucken"), this,
                      &Kursfenster::drucke);
    QAction* info = leiste->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                      QStringLiteral("Weitere Angaben"));
    // Its toggled signal shows and hides the group of further details, which starts hidden to
    // match the unchecked action.
    info->setCheckable(true);

    auto* mitte = new QWidget(this);
    auto* spalten = new QHBoxLayout(mitte);
    auto* form = new QFormLayout;
    lehrer_ = wahlKnopf(QStringLiteral("Lehrer"), &Kursfenster::lehrerWahl);
    fach_ = wahlKnopf(QStringLiteral("Fach"), &Kursfenster::fachWahl);
    klassen_ = wahlKnopf(QStringLiteral("Klassen"), &Kursfenster::klassenWahl);
    kopplung_ = wahlKnopf(QStringLiteral("Kopplung"), &Kursfenster::kopplungsWahl);
    raeume_ = wahlKnopf(QStringLiteral("Räume"), &Kursfenster::raumWahl);
    for (auto [titel, knopf] : {std::pair{"Lehrer", lehrer_}, {"Fach", fach_}, {"Klassen", klassen_},
                                {"Kopplung", kopplung_}, {"Räume", raeume_}})
        form->addRow(QString::fromUtf8(titel), knopf);
    stunden_ = new QSpinBox(mitte);
    // A provisional range; zeigeWerte replaces the minimum with the course's own, while 100 stays
    // the maximum.
    stunden_->setRange(-100, 100);
    // A typed number is one undo step when it is entered, not one per digit.
    stunden_->setKeyboardTracking(false);
    // setValue emits this signal too. Without the zeigt_ check, a mere refresh would write to the
    // course.
    connect(stunden_, &QSpinBox::valueChanged, this, [this](int n) {
        if (!zeigt_)
            setzeStunden(n);
    });
    form->addRow(QStringLiteral("Stunden"), stunden_);
    wert_ = new QLabel(mitte);
    form->addRow(QStringLiteral("Wert"), wert_);
    info_ = new QLineEdit(mitte);
    // editingFinished also comes when the field just loses focus, so the comparison avoids a
    // change that alters nothing.
    connect(info_, &QLineEdit::editingFinished, this, [this] {
        if (info_->text() != kurs_->info())
            kursbearbeitung::setzeInfo(*kurs_, info_->text());
    });
    form->addRow(QStringLiteral("Info"), info_);
    farbe_ = new QPushButton(mitte);
    connect(farbe_, &QPushButton::clicked, this, &Kursfenster::farbeWaehlen);
    form->addRow(QStringLiteral("Farbe"), farbe_);

    weitere_ = new QGroupBox(QStringLiteral("Weitere Angaben"), mitte);
    auto* weitereForm = new QFormLayout(weitere_);
    for (const Feld& f : zahlFelder) {
        auto* box = new QSpinBox(weitere_);
        // A stored value beyond the range is only displayed clamped: 1200 would show as 999, and
        // since zeigt_ is set during filling, the course keeps its 1200.
        box->setRange(0, 999);
        box->setKeyboardTracking(false);
        connect(box, &QSpinBox::valueChanged, this, [this, f](int w) {
            if (!zeigt_ && w != kursbearbeitung::angabe(*kurs_, f.angabe))
                kursbearbeitung::setzeAngabe(*kurs_, f.angabe, w);
        });
        // The property is stored as an int beside its box; zeigeWerte casts it back to Kursangabe
        // to read the value.
        zahlen_.emplace_back(static_cast<int>(f.angabe), box);
        weitereForm->addRow(QString::fromUtf8(f.titel), box);
    }
    for (const Feld& f : schalterFelder) {
        auto* box = new QCheckBox(QString::fromUtf8(f.titel), weitere_);
        connect(box, &QCheckBox::toggled, this, [this, f](bool an) {
            if (!zeigt_)
                kursbearbeitung::setzeAngabe(*kurs_, f.angabe, an ? 1 : 0);
        });
        schalter_.emplace_back(static_cast<int>(f.angabe), box);
        weitereForm->addRow(box);
    }
    // This box belongs to a preference and not to the course, which is why zeigeWerte does not
    // fill it.
    auto* kursfarbe = praeferenzbindung::flag(weitere_, praef::sperrKursfarbe, QStringLiteral("Kursfarbe in Sperrungen"));
    // The matrix follows the choice, also when another window makes it.
    Einstellungen::instanz().beobachte(this, praef::sperrKursfarbe, [this] { matrix_->aktualisiere(); });
    weitereForm->addRow(kursfarbe);
    weitere_->setVisible(false);
    connect(info, &QAction::toggled, weitere_, &QWidget::setVisible);
    auto* links = new QVBoxLayout;
    links->addLayout(form);
    links->addWidget(weitere_);
    links->addStretch();
    spalten->addLayout(links);

    gitterBox_ = new QGroupBox(QStringLiteral("Sperrungen"), mitte);
    auto* gitterLayout = new QVBoxLayout(gitterBox_);
    matrix_ = new Sperrungsmatrix(gitterBox_);
    matrix_->setAktionsName(QStringLiteral("Kurssperrung ändern"));
    gitterLayout->addWidget(matrix_);
    // A course picked in the grid opens in its own window, with the owner from the signal as the
    // element to step through.
    connect(matrix_, &Sperrungsmatrix::kursGewaehlt, this,
            [](Kurs* k, store::Record* besitzer) { Fensterfabrik::instanz().kursfenster(k, besitzer); });
    spalten->addWidget(gitterBox_, 0, Qt::AlignTop);
    setCentralWidget(mitte);
    // Has to come last: it writes to the widgets created above, down to the matrix.
    zeigeWerte();
}

// The button starts without text, which zeigeWerte supplies from the course; the title serves as
// tooltip.
QPushButton* Kursfenster::wahlKnopf(const QString& titel, void (Kursfenster::*wahl)())
{
    auto* knopf = new QPushButton(this);
    knopf->setToolTip(titel);
    knopf->setMinimumWidth(160);
    connect(knopf, &QPushButton::clicked, this, wahl);
    return knopf;
}

// Width of the lock grid for 5, 6 or 7 days. For other counts -1 tells zeigeWerte to set no width.
int Kursfenster::gitterBreite(int maximaleTage)
{
    switch (maximaleTage) {
    case 5: return 188;
    case 6: return 210;
    case 7: return 234;
    default: return -1;
    }
}

// Copies the course's state into the widgets. zeigt_ is cleared on the last line, so an early
// return added in between would leave the handlers dead.
void Kursfenster::zeigeWerte()
{
    zeigt_ = true;
    lehrer_->setText(zeile(kurs_->lehrerString()));
    fach_->setText(kurs_->fach() ? kurs_->fach()->kuerzel() : QStringLiteral("ohne"));
    klassen_->setText(zeile(kurs_->klassenString()));
    kopplung_->setText(kurs_->kopplung() ? kurs_->kopplung()->kuerzel() : QStringLiteral("ohne"));
    raeume_->setText(zeile(kurs_->raumString()));
    // The minimum goes first, or a value below the old minimum would be clamped. Should raising it
    // shift the old value, zeigt_ keeps that from reaching the course.
    stunden_->setMinimum(kurs_->minStunden());
    stunden_->setValue(kurs_->aktuellerStundenWert());
    wert_->setText(kurs_->wertString());
    // While the user is typing here, a refresh must not overwrite the unfinished text.
    if (!info_->hasFocus())
        info_->setText(kurs_->info());
    farbe_->setStyleSheet(QStringLiteral("background-color: %1").arg(kurs_->zellFarbe().name()));
    for (auto [angabe, box] : zahlen_)
        box->setValue(kursbearbeitung::angabe(*kurs_, static_cast<Kursangabe>(angabe)));
    for (auto [angabe, box] : schalter_)
        box->setChecked(kursbearbeitung::angabe(*kurs_, static_cast<Kursangabe>(angabe)) != 0);
    // The matrix gets a new lock and owner only when the course's current lock is a different one.
    if (matrix_->sperrung() != kurs_->aktuelleSperrung()) {
        matrix_->setSperrung(kurs_->aktuelleSperrung());
        matrix_->setBesitzer(kurs_);
    }
    matrix_->setSichtbareTage(schule()->maximaleTage());
    // The fixed width is a lower bound: for 5 days it is 188, but a matrix with a size hint of 180
    // needs 180 + 24 = 204 and gets that.
    if (const int breite = gitterBreite(schule()->maximaleTage()); breite > 0)
        gitterBox_->setFixedWidth(std::max(breite, matrix_->sizeHint().width() + 24));
    zeigt_ = false;
}

void Kursfenster::aktualisiere(const store::ChangeSet&)
{
    // Checked before anything is read, because zeigeWerte expects a live course.
    if (!kurs_->isLive()) {
        close();
        return;
    }
    zeigeWerte();
}

// The choosers change only the course; none of these methods refreshes the window, which is left
// to aktualisiere.
void Kursfenster::lehrerWahl() { Kursaktionen(this, dialoge_).lehrer(*kurs_); }
void Kursfenster::fachWahl() { Kursaktionen(this, dialoge_).fach(*kurs_); }
void Kursfenster::klassenWahl() { Kursaktionen(this, dialoge_).klassen(*kurs_); }
// Passes false, unlike the course lists, so rooms in use get no special permission here.
void Kursfenster::raumWahl() { Kursaktionen(this, dialoge_).raeume(*kurs_, false); }
void Kursfenster::kopplungsWahl() { Kursaktionen(this, dialoge_).kopplung(*kurs_); }

void Kursfenster::setzeStunden(int n)
{
    kursbearbeitung::setzeStundenzahl(*kurs_, n, schule()->gleichzeitig());
}

// A course not to be planned opens neither placement window.
void Kursfenster::rechne(const QString& titel, const QString& kennung, const QString& aufruf)
{
    if (kurs_->nichtVerplanen()) {
        QMessageBox box(QMessageBox::Warning, titel, aufruf, QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
        box.setInformativeText(QStringLiteral("Dieser Kurs soll nicht verplant werden."));
        box.setWindowModality(Qt::WindowModal);
        box.exec();
        return;
    }
    // The placement window receives this course as its only one.
    Fensterangaben angaben;
    angaben.kurse = {kurs_};
    oeffneSchulfenster(schule(), kennung, angaben);
}

void Kursfenster::setzungenLoeschen()
{
    // Deletes the current lessons without a question, whereas Kursaktionen::ohneSetzungen asks and
    // calls loescheAlleSetzungen.
    kursbearbeitung::loescheAktuelleSetzungen({kurs_}, QStringLiteral("Stunden im Plan löschen"));
}

// Returns true when a window for the neighbour was obtained. At the end of the list, or if no
// window comes back, this one stays open.
bool Kursfenster::schritt(int richtung)
{
    Kurs* ziel = nachbarn::kurs(*kurs_, element_, richtung);
    if (!ziel)
        return false;
    QWidget* neu = Fensterfabrik::instanz().kursfenster(ziel, element_);
    // The new window takes this one's place on the screen; with Shift held both stay.
    if (neu && !(QApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        neu->move(pos());
        close();
    }
    return neu != nullptr;
}

void Kursfenster::alleBeteiligtenAnzeigen()
{
    std::vector<QWidget*> fenster;
    // Generic because teachers, classes and rooms come in lists of different types; each element
    // converts to Planelement.
    const auto oeffne = [&fenster](const auto& elemente) {
        for (Planelement* p : elemente)
            fenster.push_back(Elementfenster::planFenster(p));
    };
    oeffne(kurs_->lehrer());
    oeffne(kurs_->klassen());
    oeffne(kurs_->raeume());
    // Tiled in one go after the last window has been collected, since the layout depends on the
    // whole set.
    Elementfensterbefehl::kachele(fenster);
}

void Kursfenster::farbeWaehlen()
{
    const QColor farbe = QColorDialog::getColor(kurs_->zellFarbe(), this, QStringLiteral("Kursfarbe"));
    // Cancelling gives an invalid colour and changes nothing. name() yields the form #rrggbb,
    // without transparency.
    if (farbe.isValid())
        kursbearbeitung::setzeFarbe(*kurs_, farbe.name());
}

void Kursfenster::drucke()
{
    QPrinter drucker;
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter maler(&drucker);
    // Printing covers the central widget, so the toolbar does not appear on paper.
    QWidget* inhalt = centralWidget();
    // Shrinks to the page width but never enlarges: 600 pixels of page for 800 of content give
    // 0.75, while 4800 for 800 would give 6 and is capped at 1.
    const double faktor = std::min(1.0, drucker.pageRect(QPrinter::DevicePixel).width() / inhalt->width());
    maler.scale(faktor, faktor);
    inhalt->render(&maler);
}
