/*
 * Shows a planned print as a scrollable field of page widgets and sends it to the printer. The
 * shared printer's page layout decides the plan, the plan gives the page count, and from that come
 * the page widgets, their grid and the scroll position, so a changed page has to run through these
 * steps in this order. Zoom and view changes enter at the grid step and keep the pages. Each path
 * ends by writing page number, zoom and orientation back into the controls. Printing works on the
 * same print object, through a job that is stepped page by page.
 */
#include "Druckvorschau.h"

#include "Druck.h"
#include "Druckauftrag.h"
#include "Druckausgabe.h"
#include "Druckerausgabe.h"
#include "Fortschrittsanzeige.h"
#include "Schrittfolge.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Page layouts measure in points, 72 to the inch, and the screen is taken as 96 pixels to the
// inch: at zoom 1 a page 595 points wide becomes 793 pixels wide.
constexpr double pixelProPunkt = 96.0 / 72.0;
constexpr int abstand = 12;
constexpr double zoomSchritt = 1.25;
constexpr double kleinsterZoom = 0.05;
constexpr double groessterZoom = 4;
constexpr int zoomStufen[] = {10, 25, 50, 75, 100, 125, 150, 200, 400};

// The zoom field compares its text with this result to see whether it was edited, so both must
// keep the same format, the space before the sign included.
QString prozent(double zoom)
{
    return QStringLiteral("%1 %").arg(qRound(zoom * 100));
}
} // namespace

// One page at the preview's zoom: its size is known at once, its drawing waits for its paint event,
// which comes only while it is in view.
class Druckvorschau::Seite : public QWidget {
public:
    Seite(Druckvorschau& vorschau, int nummer, QWidget* parent) : QWidget(parent), vorschau_(vorschau), nummer_(nummer)
    {
        passeAn();
    }
    // Reads the preview's current page and zoom, so it has to run again after either changes;
    // ordneSeiten does that for each page.
    void passeAn() { setFixedSize((QSizeF(vorschau_.seite_.fullRectPoints().size()) * vorschau_.zoom_ * pixelProPunkt).toSize()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (vorschau_.zeichnetSchonLange()) {
            // The page is the timer's context object, so a page deleted by baueSeiten before the
            // next turn takes its pending repaint with it.
            QTimer::singleShot(0, this, [this] { update(); });
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = vorschau_.zoom_ * pixelProPunkt;
        painter.scale(s, s);
        // Comes after the scaling, so the offset is in points. The print was planned for the
        // printable area, and its origin is moved there from the paper's corner.
        painter.translate(vorschau_.seite_.paintRectPoints().topLeft());
        vorschau_.druck_->zeichne(painter, nummer_);
        vorschau_.gezeichnet_[static_cast<std::size_t>(nummer_ - 1)] = true;
    }

private:
    Druckvorschau& vorschau_;
    int nummer_;
};

// The order matters: the print is planned before the pages are built, since the plan gives their
// number, and the layout exists before baueLeisten, which adds its bars through layout(). The
// first fit comes last because it checks actions and fills fields that the bars create. Until then
// the fit is `frei`, so the event filter leaves early resizes alone.
Druckvorschau::Druckvorschau(std::unique_ptr<Druck> druck, QPrinter& drucker, QWidget* parent)
    : QDialog(parent), druck_(std::move(druck)), drucker_(drucker), seite_(drucker.pageLayout()), flaeche_(new QScrollArea(this)),
      seitenfeld_(new QWidget), nummer_(new QSpinBox(this)), von_(new QLabel(this)), zoomfeld_(new QComboBox(this))
{
    druck_->plane(Druckausgabe::druckbereich(seite_));
    seitenfeld_->setBackgroundRole(QPalette::Dark);
    seitenfeld_->setAutoFillBackground(true);
    flaeche_->setWidget(seitenfeld_);
    flaeche_->setAlignment(Qt::AlignHCenter);
    flaeche_->viewport()->installEventFilter(this);
    baueSeiten();
    auto* layout = new QVBoxLayout(this);
    baueLeisten();
    layout->addWidget(flaeche_);
    connect(flaeche_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Druckvorschau::folgeDemBlick);
    passeAn(Anpassung::seite);
}

// Defined here and not in the header, where Druck is only declared: the unique_ptr needs the
// complete type to delete it.
Druckvorschau::~Druckvorschau() = default;

namespace {

template <typename Slot>
QAction* knopf(QToolBar* leiste, QObject* ziel, const QString& text, const QString& tipp, Slot slot)
{
    QAction* a = leiste->addAction(text, ziel, slot);
    a->setToolTip(tipp);
    return a;
}

// The actions keep the order they are given in. passeAn and zeigeStand pick them by index, so a
// reordered list needs its indices changed there too.
QActionGroup* gruppe(QObject* eltern, std::initializer_list<QAction*> aktionen)
{
    auto* g = new QActionGroup(eltern);
    for (QAction* a : aktionen) {
        a->setCheckable(true);
        g->addAction(a);
    }
    return g;
}

} // namespace

// Two rows: how the pages are shown, and the page itself with its printing.
void Druckvorschau::baueLeisten()
{
    auto* ansicht = new QToolBar(this);
    anpassung_ = gruppe(this, {knopf(ansicht, this, QStringLiteral("Seitenbreite"), QStringLiteral("An die Seitenbreite anpassen"),
                                     [this] { passeAn(Anpassung::breite); }),
                               knopf(ansicht, this, QStringLiteral("Ganze Seite"), QStringLiteral("Ganze Seite anzeigen"),
                                     [this] { passeAn(Anpassung::seite); })});
    // Allows neither action to be checked, which is the state after a freely chosen zoom.
    anpassung_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    baueZoomfeld();
    ansicht->addWidget(zoomfeld_);
    knopf(ansicht, this, QStringLiteral("Vergrößern"), QStringLiteral("Vergrößern"), [this] { zoome(zoomSchritt); });
    knopf(ansicht, this, QStringLiteral("Verkleinern"), QStringLiteral("Verkleinern"), [this] { zoome(1 / zoomSchritt); });
    ansicht->addSeparator();
    // The first view is only marked as checked: setChecked does not emit triggered, so
    // setzeAnsicht does not run here, and the mark agrees with the initial value of `ansicht_`.
    gruppe(this, {knopf(ansicht, this, QStringLiteral("Einzelseite"), QStringLiteral("Einzelne Seiten anzeigen"),
                        [this] { setzeAnsicht(Ansicht::einzeln); }),
                  knopf(ansicht, this, QStringLiteral("Gegenüberliegende Seiten"), QStringLiteral("Gegenüberliegende Seiten anzeigen"),
                        [this] { setzeAnsicht(Ansicht::gegenueber); }),
                  knopf(ansicht, this, QStringLiteral("Alle Seiten"), QStringLiteral("Alle Seiten anzeigen"),
                        [this] { setzeAnsicht(Ansicht::alle); })})
        ->actions()
        .front()
        ->setChecked(true);
    layout()->addWidget(ansicht);

    auto* seite = new QToolBar(this);
    ausrichtung_ = gruppe(this, {knopf(seite, this, QStringLiteral("Hochformat"), QStringLiteral("Hochformat"),
                                       [this] { setzeAusrichtung(QPageLayout::Portrait); }),
                                 knopf(seite, this, QStringLiteral("Querformat"), QStringLiteral("Querformat"),
                                       [this] { setzeAusrichtung(QPageLayout::Landscape); })});
    seite->addSeparator();
    baueBlaettern(seite);
    seite->addSeparator();
    knopf(seite, this, QStringLiteral("Seite einrichten…"), QStringLiteral("Seite einrichten"), [this] { richteSeiteEin(); });
    knopf(seite, this, QStringLiteral("Drucken…"), QStringLiteral("Drucken"), [this] { drucken(); });
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    seite->addWidget(schliessen);
    layout()->addWidget(seite);
}

void Druckvorschau::baueZoomfeld()
{
    for (int stufe : zoomStufen)
        zoomfeld_->addItem(QStringLiteral("%1 %").arg(stufe));
    zoomfeld_->setEditable(true);
    zoomfeld_->setInsertPolicy(QComboBox::NoInsert);
    zoomfeld_->setToolTip(QStringLiteral("Zoomfaktor"));
    // Serves both typing and picking from the list. A fitted zoom of 0.7349 shows as "73 %"; if
    // leaving the field applied that text, the zoom would jump to 0.73 and stop following the
    // window.
    const auto zoomAusFeld = [this] {
        QString text = zoomfeld_->currentText();
        // Leaving the field unchanged keeps a fitted zoom fitted.
        if (text == prozent(zoom_))
            return;
        bool ok = false;
        // Accepts the percent sign or none, and a decimal comma or point: "62,5 %" becomes "62.5"
        // and then zoom 0.625. Text that is no number, or not above zero, is replaced by the
        // present zoom.
        const double wert = text.remove(QLatin1Char('%')).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && wert > 0)
            setzeZoom(wert / 100);
        else
            zeigeStand();
    };
    connect(zoomfeld_->lineEdit(), &QLineEdit::editingFinished, this, zoomAusFeld);
    connect(zoomfeld_, &QComboBox::textActivated, this, zoomAusFeld);
}

void Druckvorschau::baueBlaettern(QToolBar* leiste)
{
    const auto blaettern = [&](QStyle::StandardPixmap bild, const QString& tipp, auto ziel) {
        knopf(leiste, this, QString(), tipp, ziel)->setIcon(style()->standardIcon(bild));
    };
    // Evaluated at each click, so the buttons follow a later change of view. The slots hold a copy
    // of it, as they outlive this method.
    const auto schritt = [this] { return ansicht_ == Ansicht::gegenueber ? 2 : 1; };
    blaettern(QStyle::SP_MediaSkipBackward, QStringLiteral("Erste Seite"), [this] { zeigeSeite(1); });
    blaettern(QStyle::SP_MediaSeekBackward, QStringLiteral("Vorherige Seite"), [this, schritt] { zeigeSeite(aktuelle_ - schritt()); });
    nummer_->setToolTip(QStringLiteral("Aktuelle Seite"));
    // Without this, typing 12 would first go to page 1.
    nummer_->setKeyboardTracking(false);
    connect(nummer_, &QSpinBox::valueChanged, this, &Druckvorschau::zeigeSeite);
    leiste->addWidget(nummer_);
    leiste->addWidget(von_);
    blaettern(QStyle::SP_MediaSeekForward, QStringLiteral("Nächste Seite"), [this, schritt] { zeigeSeite(aktuelle_ + schritt()); });
    blaettern(QStyle::SP_MediaSkipForward, QStringLiteral("Letzte Seite"), [this] { zeigeSeite(seiten()); });
}

int Druckvorschau::seiten() const
{
    return druck_->seiten();
}

// The bound comes from the print but the widget from `seiten_`, so after each new plan baueSeiten
// must run before this is called.
QWidget* Druckvorschau::seite(int nummer) const
{
    return nummer >= 1 && nummer <= seiten() ? seiten_[static_cast<std::size_t>(nummer - 1)] : nullptr;
}

// Throws away all pages and forgets which were drawn. The new ones stay hidden and unplaced until
// ordneSeiten runs. If a new plan has 5 pages and page 7 was current, page 5 becomes current.
void Druckvorschau::baueSeiten()
{
    for (Seite* s : seiten_)
        delete s;
    seiten_.clear();
    gezeichnet_.assign(static_cast<std::size_t>(seiten()), false);
    for (int n = 1; n <= seiten(); ++n)
        seiten_.push_back(new Seite(*this, n, seitenfeld_));
    aktuelle_ = std::clamp(aktuelle_, 1, seiten());
}

// Facing pages begin with the first on the right, as in a bound book; all pages stand in a square.
int Druckvorschau::spalten() const
{
    switch (ansicht_) {
    case Ansicht::einzeln:
        return 1;
    case Ansicht::gegenueber:
        return 2;
    case Ansicht::alle:
        break;
    }
    // Ten pages give a root of 3.16, so 4 columns, which passenderZoom turns into 3 rows.
    return static_cast<int>(std::ceil(std::sqrt(seiten())));
}

// The scroll bars move while the pages are placed anew: the page the planner is at stays current.
void Druckvorschau::ordneSeiten()
{
    scrolltSelbst_ = true;
    // A widget takes no second layout while it has one, so the old grid goes first; with it go the
    // rows and columns of the former view.
    delete raster_;
    raster_ = new QGridLayout(seitenfeld_);
    raster_->setSpacing(abstand);
    raster_->setContentsMargins(abstand, abstand, abstand, abstand);
    const int breit = spalten();
    for (std::size_t i = 0; i < seiten_.size(); ++i) {
        seiten_[i]->passeAn();
        // Facing pages leave the first cell empty: page 1 takes cell 1 (row 0, right), page 2 cell
        // 2 (row 1, left), page 3 cell 3 (row 1, right).
        const int platz = static_cast<int>(i) + (ansicht_ == Ansicht::gegenueber ? 1 : 0);
        raster_->addWidget(seiten_[i], platz / breit, platz % breit, Qt::AlignCenter);
        seiten_[i]->show();
    }
    // The scroll area does not resize its widget by itself, so the field takes its new size here.
    // Activating the grid then places the pages at once, because scrolleZu reads their positions
    // straight afterwards.
    seitenfeld_->adjustSize();
    raster_->activate();
    scrolltSelbst_ = false;
}

// Where the top of the view stands in the current page, as a share of its height. A page that lay
// far below the top counts as just below it, so that a larger zoom does not push it out of view.
double Druckvorschau::stellung() const
{
    const QWidget* s = seite(aktuelle_);
    // With the scroll bar at 500, a page 1000 high that begins at 400 gives 0.1. One that begins
    // at 900 would give -0.4 and is held at -0.1.
    return s ? std::max(-0.1, (flaeche_->verticalScrollBar()->value() - s->y()) / static_cast<double>(s->height())) : 0;
}

void Druckvorschau::wendeZoomAn(double zoom)
{
    // Has to be read before the pages are resized, as it is a share of the old height; scrolleZu
    // applies it to the new one.
    const double anteil = stellung();
    zoom_ = std::clamp(zoom, kleinsterZoom, groessterZoom);
    ordneSeiten();
    scrolleZu(aktuelle_, anteil);
    zeigeStand();
}

double Druckvorschau::passenderZoom() const
{
    const QSizeF seite = QSizeF(seite_.fullRectPoints().size()) * pixelProPunkt;
    const int breit = spalten();
    // All pages at once fit their whole square into view.
    const int hoch = ansicht_ == Ansicht::alle ? (seiten() + breit - 1) / breit : 1;
    // Measured on the area and not on its viewport, and the width of a scroll bar is taken off
    // whether one shows or not. Otherwise a bar that appears would change the fit, which could
    // make the bar vanish again.
    const QSize platz = flaeche_->contentsRect().size();
    // There is a gap on both sides of each column. For one column in 1000 pixels with a bar of 16,
    // 1000 - 16 - 24 = 960 remain, which fits a page 793 pixels wide at zoom 1.21.
    const double breite = platz.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - (breit + 1) * abstand;
    const double nachBreite = breite / (breit * seite.width());
    if (art_ == Anpassung::breite)
        return nachBreite;
    return std::min(nachBreite, (platz.height() - (hoch + 1) * abstand) / (hoch * seite.height()));
}

void Druckvorschau::scrolleZu(int nummer, double anteil)
{
    const QWidget* s = seite(nummer);
    if (!s)
        return;
    scrolltSelbst_ = true;
    flaeche_->verticalScrollBar()->setValue(s->y() + qRound(anteil * s->height()));
    QScrollBar* quer = flaeche_->horizontalScrollBar();
    // Sideways the view moves only when the page is not wholly within it, so paging keeps the
    // horizontal position where it can.
    if (s->x() < quer->value() || s->x() + s->width() > quer->value() + flaeche_->viewport()->width())
        quer->setValue(s->x() - abstand);
    scrolltSelbst_ = false;
}

// The page most in view becomes the current one; of equals the first.
void Druckvorschau::folgeDemBlick()
{
    if (scrolltSelbst_)
        return;
    const QRect blick(flaeche_->horizontalScrollBar()->value(), flaeche_->verticalScrollBar()->value(),
                      flaeche_->viewport()->width(), flaeche_->viewport()->height());
    // Only the visible height counts, not the area. When no page is in view, nothing exceeds 0 and
    // the current page stays.
    int beste = 0;
    for (std::size_t i = 0; i < seiten_.size(); ++i) {
        const int sichtbar = seiten_[i]->geometry().intersected(blick).height();
        if (sichtbar > beste) {
            beste = sichtbar;
            aktuelle_ = static_cast<int>(i) + 1;
        }
    }
    zeigeStand();
}

void Druckvorschau::zeigeStand()
{
    {
        // Both calls can change the value, and the signal would lead through zeigeSeite to a
        // scroll while the planner is only scrolling by hand.
        const QSignalBlocker sperre(nummer_);
        nummer_->setRange(1, seiten());
        nummer_->setValue(aktuelle_);
    }
    von_->setText(QStringLiteral(" von %1 ").arg(seiten()));
    const QSignalBlocker sperre(zoomfeld_);
    zoomfeld_->setEditText(prozent(zoom_));
    const bool quer = seite_.orientation() == QPageLayout::Landscape;
    // Checking the action does not trigger it, so the printer is not set again from here.
    ausrichtung_->actions().at(quer ? 1 : 0)->setChecked(true);
}

void Druckvorschau::zeigeSeite(int nummer)
{
    // Takes numbers outside the range, so the step buttons need no check of their own: two back
    // from page 2 gives 0 and ends at page 1.
    aktuelle_ = std::clamp(nummer, 1, seiten());
    const QWidget* s = seite(aktuelle_);
    // The negative share puts the view one gap above the page, so its upper edge stays visible.
    scrolleZu(aktuelle_, -static_cast<double>(abstand) / s->height());
    zeigeStand();
}

void Druckvorschau::setzeZoom(double zoom)
{
    art_ = Anpassung::frei;
    if (QAction* a = anpassung_->checkedAction())
        a->setChecked(false);
    wendeZoomAn(zoom);
}

void Druckvorschau::zoome(double faktor)
{
    setzeZoom(zoom_ * faktor);
}

void Druckvorschau::passeAn(Anpassung anpassung)
{
    if (anpassung == Anpassung::frei)
        return setzeZoom(zoom_);
    art_ = anpassung;
    // Needed after a click as well: clicking the action already checked unchecks it, and this sets
    // it again.
    anpassung_->actions().at(anpassung == Anpassung::breite ? 0 : 1)->setChecked(true);
    wendeZoomAn(passenderZoom());
}

void Druckvorschau::setzeAnsicht(Ansicht ansicht)
{
    ansicht_ = ansicht;
    if (ansicht == Ansicht::alle)
        return passeAn(Anpassung::seite);
    // The number of columns has changed, so a fitted zoom is computed anew while a freely chosen
    // one is kept.
    wendeZoomAn(art_ == Anpassung::frei ? zoom_ : passenderZoom());
}

void Druckvorschau::setzeAusrichtung(QPageLayout::Orientation ausrichtung)
{
    // The printer is shared and held by reference, so the orientation stays set on it after the
    // preview closes.
    drucker_.setPageOrientation(ausrichtung);
    seiteGeaendert();
}

void Druckvorschau::seiteGeaendert()
{
    // The position is taken while the old pages still exist. Then layout, plan and pages follow,
    // each needing the one before, and the fit comes after them because it depends on both the new
    // page size and the new page count.
    const double anteil = stellung();
    seite_ = drucker_.pageLayout();
    druck_->plane(Druckausgabe::druckbereich(seite_));
    baueSeiten();
    zoom_ = art_ == Anpassung::frei ? zoom_ : passenderZoom();
    ordneSeiten();
    scrolleZu(aktuelle_, anteil);
    zeigeStand();
}

// Many pages in view at a small zoom are drawn over several turns of the event loop, so that the
// window never stands still for long: a page that comes when this turn's drawing has taken its
// time waits white for the next.
bool Druckvorschau::zeichnetSchonLange()
{
    constexpr int rundeMs = 30;
    // The first page of a turn starts the clock and is drawn whatever it costs, so each turn makes
    // progress. At 12 ms a page, the next ones ask at 12 and 24 ms and are drawn; the one asking
    // at 36 ms waits.
    if (!zeichnetInDieserRunde_) {
        zeichnetInDieserRunde_ = true;
        zeichenzeit_.start();
        QTimer::singleShot(0, this, [this] { zeichnetInDieserRunde_ = false; });
        return false;
    }
    return zeichenzeit_.elapsed() > rundeMs;
}

bool Druckvorschau::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The fitted zoom follows the window; it does not depend on the scroll bars, so this settles.
    if (objekt == flaeche_->viewport() && ereignis->type() == QEvent::Resize && art_ != Anpassung::frei) {
        const double passend = passenderZoom();
        // The tolerance spares a new arrangement of all pages when the resize leaves the fit
        // practically unchanged.
        if (std::abs(passend - zoom_) > 1e-3)
            wendeZoomAn(passend);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Druckvorschau::richteSeiteEin()
{
    QPageSetupDialog d(&drucker_, this);
    if (d.exec() == QDialog::Accepted)
        seiteGeaendert();
}

void Druckvorschau::drucken()
{
    if (waehleDrucker(this, drucker_))
        druckeJetzt();
}

void Druckvorschau::druckeJetzt()
{
    // The print dialog may have turned the page: the preview shows what was printed.
    seiteGeaendert();
    // Follows the new plan, so that the pages sent are those planned for the layout the printer
    // has now.
    druckeAus(this, *druck_, drucker_);
}

void Druckvorschau::drucke(QWidget* eltern, Druck& druck, QPrinter& drucker)
{
    // A cancelled dialog ends this without a message; warnings come only from the print itself.
    if (waehleDrucker(eltern, drucker))
        druckeAus(eltern, druck, drucker);
}

bool Druckvorschau::waehleDrucker(QWidget* eltern, QPrinter& drucker)
{
    QPrintDialog d(&drucker, eltern);
    return d.exec() == QDialog::Accepted;
}

// The pages go out a slice at a time between turns of the event loop, under a moving progress
// window that keeps every window still meanwhile.
void Druckvorschau::druckeAus(QWidget* eltern, Druck& druck, QPrinter& drucker)
{
    const std::unique_ptr<Druckauftrag> auftrag = druckerausgabe::auftrag(druck, drucker);
    if (!auftrag->begonnen()) {
        QMessageBox::warning(eltern, QStringLiteral("Drucken"), QStringLiteral("Der Druck konnte nicht begonnen werden."));
        return;
    }
    {
        // The inner block ends the progress window before a warning about the finish can open.
        // Without a parent widget it gets no parent window.
        Fortschrittsanzeige anzeige(eltern ? eltern->window() : nullptr, true);
        anzeige.stufe(QStringLiteral("Die Seiten werden gedruckt …"));
        Schrittfolge::fuehreAus([&] {
            // Called once per step. The count is read after the page has gone out, so the progress
            // includes it, and the result tells the loop whether to go on.
            const bool weiter = auftrag->naechsteSeite();
            anzeige.stand(auftrag->gedruckt(), auftrag->anzahl());
            return weiter;
        });
    }
    if (!auftrag->beende())
        QMessageBox::warning(eltern, QStringLiteral("Drucken"),
                             QStringLiteral("Der Druck konnte nicht abgeschlossen werden; die Seiten sind nicht vollständig gedruckt."));
}
