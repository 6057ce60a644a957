/*
 * Runs one plan check in short rounds and writes its findings into a read-only text. A single-shot
 * timer makes the first start; after that the button, a deletion or laufeZuEnde() may start a run.
 * A round begins with zeigeStand(), which writes a batch of waiting lines, and goes on with
 * pruefe(), which refills the queue. The check object doubles as the running flag: it exists from
 * starte() until beende() or closeEvent() drops it, so steps of the sequence may run only in
 * between.
 */
#include "PruefenFenster.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
constexpr int startVerzugMs = 100;
} // namespace

PruefenFenster::PruefenFenster(Schule* schule, int pruefArt, QWidget* parent)
    : Dokumentfenster(schule, parent), art_(pruefArt)
{
    setzeTitel(QStringLiteral("Prüfergebnis"));
    auto* inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(inhalt);
    text_ = new QPlainTextEdit(inhalt);
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false);
    fortschritt_ = new QProgressBar(inhalt);
    fortschritt_->setTextVisible(false);
    neu_ = new QPushButton(QStringLiteral("Neu prüfen"), inhalt);
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), inhalt);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(fortschritt_, 1);
    knoepfe->addWidget(neu_);
    knoepfe->addWidget(drucken);
    layout->addWidget(text_, 1);
    layout->addLayout(knoepfe);
    setCentralWidget(inhalt);
    resize(560, 420);

    connect(neu_, &QPushButton::clicked, this, &PruefenFenster::starte);
    connect(drucken, &QPushButton::clicked, this, &PruefenFenster::drucke);
    connect(&folge_, &Schrittfolge::rundeBeginnt, this, &PruefenFenster::zeigeStand);
    connect(&folge_, &Schrittfolge::fertig, this, &PruefenFenster::beende);
    start_.setSingleShot(true);
    start_.setInterval(startVerzugMs);
    connect(&start_, &QTimer::timeout, this, &PruefenFenster::starte);
    start_.start();
}

void PruefenFenster::starte()
{
    // A start by button or by laufeZuEnde() can come before the timer fires; left running, the
    // timer would start the run a second time.
    start_.stop();
    pruefung_ = std::make_unique<Planpruefung>(schule(), art_);
    wartend_.clear();
    neu_->setEnabled(false);
    text_->setPlainText(Planpruefung::ueberschrift(art_));
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so a check without items gets
    // 0 to 1.
    fortschritt_->setRange(0, std::max(1, pruefung_->anzahl()));
    fortschritt_->setValue(0);
    // The empty style sheet also stands for "nothing found yet"; schreibe() tests for it before
    // colouring the bar.
    fortschritt_->setStyleSheet(QString());
    folge_.starte([this] { return pruefe(); });
}

void PruefenFenster::arbeite()
{
    folge_.runde();
}

// True asks for another call. With 450 lines waiting when the check is over, the next rounds write
// 200, 200 and 50, and only then does this return false.
bool PruefenFenster::pruefe()
{
    if (!pruefung_->fertig()) {
        pruefung_->naechster(wartend_);
        return true;
    }
    // The check is over; the lines it found still go on a batch a turn.
    folge_.gibAb();
    return !wartend_.isEmpty();
}

void PruefenFenster::zeigeStand()
{
    schreibe(zeilenJeSchritt);
    fortschritt_->setValue(pruefung_->erledigt());
}

// One edit for the whole batch, at the end, leaving the view where the planner has it.
void PruefenFenster::schreibe(qsizetype anzahl)
{
    if (wartend_.isEmpty())
        return;
    // From the first finding on, the bar shows that something was found.
    if (fortschritt_->styleSheet().isEmpty())
        fortschritt_->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #d03030; }"));
    const qsizetype n = std::min(anzahl, wartend_.size());
    // A cursor of its own, so the text edit's cursor and selection stay untouched. The leading
    // line break parts the batch from the text before it, which ends without one.
    QTextCursor ende(text_->document());
    ende.movePosition(QTextCursor::End);
    ende.insertText(QLatin1Char('\n') + wartend_.first(n).join(QLatin1Char('\n')));
    wartend_.remove(0, n);
}

void PruefenFenster::beende()
{
    fortschritt_->setValue(pruefung_->erledigt());
    if (!pruefung_->fehlerGefunden())
        text_->appendPlainText(Planpruefung::schlusszeile(art_));
    // Last use of the check is above; from here laeuft() is false and a deletion no longer
    // restarts anything.
    pruefung_.reset();
    neu_->setEnabled(true);
}

void PruefenFenster::laufeZuEnde()
{
    if (!pruefung_)
        starte();
    folge_.laufeZuEnde();
}

QString PruefenFenster::ergebnis() const
{
    return text_->toPlainText();
}

Fensterangaben PruefenFenster::fensterangaben() const
{
    Fensterangaben angaben;
    angaben.pruefArt = art_;
    return angaben;
}

void PruefenFenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    // The items of a run name records; one that is gone must not be examined.
    if (laeuft() && !aenderungen.deleted().empty())
        starte();
}

void PruefenFenster::closeEvent(QCloseEvent* event)
{
    // The sequence is halted before the check is dropped, because pruefe() and zeigeStand()
    // dereference it without a test.
    folge_.halte();
    start_.stop();
    pruefung_.reset();
    wartend_.clear();
    Dokumentfenster::closeEvent(event);
}

void PruefenFenster::drucke()
{
    QPrinter drucker;
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() == QDialog::Accepted)
        text_->print(&drucker);
}
