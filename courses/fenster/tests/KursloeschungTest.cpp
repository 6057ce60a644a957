/*
 * Deletes one of two courses through the deletion service and checks the order: the signal goes
 * out while the course is still live, then the course goes, and its registered window follows
 * while the other course's window stays.
 */
#include "Kursloeschung.h"

#include "Fenstermenge.h"
#include "Kursschule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

class KursloeschungTest : public Kursschule {};

TEST_F(KursloeschungTest, WindowsLetGoBeforeTheCourseIsDeleted)
{
    Kurs* k = kurs({}, {}, {});
    Kurs* bleibt = kurs({}, {}, {});
    aufbauFertig();
    QPointer<QWidget> fenster = new QWidget;
    QPointer<QWidget> anderes = new QWidget;
    ctx.service<Fenstermenge>().anmelden(k, fenster, QStringLiteral("Kurs"));
    ctx.service<Fenstermenge>().anmelden(bleibt, anderes, QStringLiteral("Kurs"));
    bool nochDa = false;
    QObject::connect(&ctx.service<Kursloeschung>(), &Kursloeschung::kurseGehen,
                     [&](const std::vector<Kurs*>& kurse) { nochDa = kurse.size() == 1 && kurse[0]->isLive(); });

    ctx.service<Kursloeschung>().entferne(*schule, {k});
    EXPECT_TRUE(nochDa);
    EXPECT_FALSE(k->isLive());
    EXPECT_EQ(ctx.undoName(), "Kurs löschen");
    // The window is deleted through a posted event, which has to be delivered before its pointer
    // turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_FALSE(anderes.isNull());
    delete anderes;
}

} // namespace
