/*
 * Shows a grid of cell values and turns a mouse drag into edits of them. Press, move and release
 * pass cell indices to logik_, which holds the selection; the release then writes either to the
 * bound Sperrung or, without one, straight into zellen_. Painting and wert() read only zellen_, so
 * with a bound grid it is a copy that aktualisiere() refills after each change set of the grid's
 * context.
 */
#include "Sperrungsmatrix.h"

#include "Einstellungen.h"
#include "Records.h"
#include "SperrKurse.h"
#include "SperrungsBearbeitung.h"
#include "Zelle.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

Sperrungsmatrix::Sperrungsmatrix(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setFixedSize(sizeHint());
}

void Sperrungsmatrix::setSperrung(Sperrung* sperrung)
{
    sperrung_ = sperrung;
    besitzer_ = sperrung ? sperrung->besitzer() : nullptr;
    // The old subscription goes first, so a matrix that is unbound or bound to another grid is no
    // longer refreshed through it.
    abo_.reset();
    if (sperrung) {
        // Lesson marks follow the placed lessons, not only the grid's own record, so any change
        // may alter what the grid shows.
        abo_ = sperrung->context()->subscribe([this](const store::ChangeSet&) { aktualisiere(); });
    }
    aktualisiere();
}

void Sperrungsmatrix::setSichtbareTage(int tage)
{
    // Out-of-range values are pulled in, so 0 shows one day and 9 shows all seven. The size hint
    // comes from geometrie_, so the fixed size has to be set after this line.
    geometrie_.tage = std::clamp(tage, 1, SperrMatrixLogik::spalten);
    setFixedSize(sizeHint());
    update();
}

void Sperrungsmatrix::setWerte(const std::array<int, SperrMatrixLogik::zellen>& werte)
{
    for (std::size_t i = 0; i < werte.size(); ++i)
        zellen_[i].setSperrWert(werte[i]);
    update();
}

std::array<int, SperrMatrixLogik::zellen> Sperrungsmatrix::werte() const
{
    std::array<int, SperrMatrixLogik::zellen> w{};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = zellen_[i].sperrWert();
    return w;
}

void Sperrungsmatrix::aktualisiere()
{
    // While the bound record is not live its values are not read and the cells keep the last ones.
    // The update() below also serves a matrix without a grid, where only colours or options may
    // have changed.
    if (sperrung_ && sperrung_->isLive())
        setWerte(sperrung_->zellwerte());
    update();
}

void Sperrungsmatrix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool mitKursfarbe = Einstellungen::instanz().lies(praef::sperrKursfarbe);
    for (int i = 0; i < SperrMatrixLogik::zellen; ++i) {
        // The index runs over all cells whatever is shown; with five visible days, columns 5 and 6
        // are skipped here.
        if (SperrMatrixLogik::spalte(i) >= geometrie_.tage)
            continue;
        const QRect r = geometrie_.rechteck(i);
        const SperrButtonCell& zelle = zellen_[static_cast<std::size_t>(i)];
        // Only values above 1 look up a course colour; for the others, or with the preference off,
        // the cell gets an invalid QColor.
        zelle.zeichne(p, r, mitKursfarbe && zelle.sperrWert() > 1 ? kursFarbe(i) : QColor());
        p.setPen(palette().mid().color());
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (logik_.ausgewaehlt(i)) {
            QColor markierung = palette().highlight().color();
            markierung.setAlpha(110);
            p.fillRect(r, markierung);
        }
    }
}

QColor Sperrungsmatrix::kursFarbe(int index) const
{
    const Kurs* kurs = sperrkurse::kursFuerFarbe(besitzer_, zelle::tag(index), zelle::stunde(index));
    // The result is an invalid QColor when there is no course or its colour text cannot be parsed.
    return kurs ? QColor::fromString(kurs->farbe()) : QColor();
}

void Sperrungsmatrix::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !bearbeitbar_)
        return;
    const int i = geometrie_.zelleBei(event->position().toPoint());
    // A negative index means that no cell was hit. wert() must not see it, as it would index
    // zellen_ out of range.
    logik_.druck(i, i >= 0 ? wert(i) : 0);
    update();
}

void Sperrungsmatrix::mouseMoveEvent(QMouseEvent* event)
{
    if (!logik_.hatErsteZelle())
        return;
    logik_.ziehe(geometrie_.naechsteZelle(event->position().toPoint()));
    update();
}

void Sperrungsmatrix::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !logik_.hatErsteZelle())
        return;
    const int wert = logik_.sperrWert();
    const std::vector<int> auswahl = logik_.beende();
    update();
    // With a bound grid zellen_ is not written here; the new values come back through
    // aktualisiere().
    if (sperrung_) {
        const Schule* schule = sperrungsbearbeitung::schule(*sperrung_);
        const bool gleichzeitig = schule && schule->gleichzeitig();
        const QString name = aktionsName_.isEmpty() ? sperrungsbearbeitung::aktionsName(*sperrung_) : aktionsName_;
        if (sperrungsbearbeitung::schreibe(*sperrung_, auswahl, wert, gleichzeitig, name))
            emit sperrungsAenderung();
        return;
    }
    // The local wert, the value to write, hides the method of that name, hence this->wert for
    // reading a cell.
    const auto frei = SperrMatrixLogik::ohneUnterricht(auswahl, [this](int i) { return this->wert(i); });
    for (int i : frei)
        zellen_[static_cast<std::size_t>(i)].setSperrWert(wert);
    if (!frei.empty())
        emit sperrungsAenderung();
}

void Sperrungsmatrix::contextMenuEvent(QContextMenuEvent* event)
{
    const int i = geometrie_.zelleBei(event->pos());
    if (i < 0 || !besitzer_)
        return;
    const int tag = zelle::tag(i);
    const int stunde = zelle::stunde(i);
    QMenu menue(QStringLiteral("Sperrungen Contextmenu"), this);
    for (Kurs* kurs : sperrkurse::kurseFuerMenue(besitzer_, tag, stunde)) {
        connect(menue.addAction(kurs->langZeileMitRaumAnTag(tag, stunde)), &QAction::triggered, this, [this, kurs] {
            // The owner can itself be among the courses listed; choosing it emits nothing.
            if (kurs != besitzer_)
                emit kursGewaehlt(kurs, besitzer_);
        });
    }
    if (!menue.isEmpty())
        menue.exec(event->globalPos());
}
