/*
 * Gathers the store's change notices and passes them on to the subclass in one set. gehoert merges
 * each notice into wartend_ and starts a timer of zero length; aktualisiereJetzt empties the set,
 * either when that timer fires or when a caller wants it sooner. wartet_ tells whether wartend_
 * holds anything.
 */
#include "Dokumentfenster.h"

#include "Dokumentname.h"
#include "Records.h"

#include <QAction>

Dokumentfenster::Dokumentfenster(Schule* schule, QWidget* parent)
    : QMainWindow(parent), schule_(schule),
      abonnement_(schule->context()->subscribe([this](const store::ChangeSet& c) { gehoert(c); }))
{
    setAttribute(Qt::WA_DeleteOnClose);
    takt_.setSingleShot(true);
    takt_.setInterval(0);
    connect(&takt_, &QTimer::timeout, this, &Dokumentfenster::aktualisiereJetzt);
    connect(&context().service<Dokumentname>(), &Dokumentname::geaendert, this, &Dokumentfenster::titelErneuern);
    widerrufTasten();
}

store::Context& Dokumentfenster::context() const
{
    return *schule_->context();
}

void Dokumentfenster::setzeTitel(const QString& titel)
{
    eigenerTitel_ = titel;
    titelErneuern();
}

QString Dokumentfenster::titel(const QString& eigenerTitel, const QString& dokumentName)
{
    return QStringLiteral("%1    [%2]").arg(eigenerTitel, dokumentName);
}

void Dokumentfenster::titelErneuern()
{
    setWindowTitle(titel(eigenerTitel_, context().service<Dokumentname>().text()));
}

void Dokumentfenster::gehoert(const store::ChangeSet& aenderungen)
{
    if (wartet_)
        wartend_.merge(aenderungen);
    else
        wartend_ = aenderungen;
    wartet_ = true;
    // Starting a running timer only restarts it, so three notices in one turn still end in one
    // refresh.
    takt_.start();
}

void Dokumentfenster::aktualisiereJetzt()
{
    if (!wartet_)
        return;
    takt_.stop();
    // Cleared before the virtual call: a change that aktualisiere itself causes then starts a new
    // round and is not lost.
    wartet_ = false;
    const store::ChangeSet aenderungen = std::move(wartend_);
    wartend_ = store::ChangeSet();
    aktualisiere(aenderungen);
}

void Dokumentfenster::widerrufTasten()
{
    for (const auto& [folge, vor] : {std::pair{QKeySequence::Undo, false}, std::pair{QKeySequence::Redo, true}}) {
        auto* a = new QAction(this);
        a->setShortcut(folge);
        connect(a, &QAction::triggered, this, [this, vor = vor] {
            store::Context& c = context();
            // An import holds its action open across several turns of the event loop, so these
            // keys can arrive in the middle of it and must do nothing then.
            if (!c.inAction() && (vor ? c.canRedo() : c.canUndo()))
                vor ? c.redo() : c.undo();
        });
        addAction(a);
    }
}
