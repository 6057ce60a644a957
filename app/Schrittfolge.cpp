/*
 * A 0 ms timer calls `runde`, and `drehe` repeats the step until the slice is used up, the step
 * gives way, the work is halted or no step follows. Signal handlers and steps may call `halte`, so
 * `laeuft_` is looked at again after each of them. `fuehreAus` wraps the same machinery in an
 * event loop of its own.
 */
#include "Schrittfolge.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <exception>
#include <limits>

Schrittfolge::Schrittfolge(QObject* parent) : QObject(parent)
{
    takt_.setInterval(0);
    connect(&takt_, &QTimer::timeout, this, &Schrittfolge::runde);
}

void Schrittfolge::starte(Schritt schritt)
{
    schritt_ = std::move(schritt);
    laeuft_ = true;
    takt_.start();
}

void Schrittfolge::halte()
{
    takt_.stop();
    laeuft_ = false;
}

void Schrittfolge::runde()
{
    drehe(scheibeMs);
}

void Schrittfolge::laufeZuEnde()
{
    // With the timer off, a turn ends only by `gibAb`, a halt or the last step; the loop then
    // begins the next.
    takt_.stop();
    while (laeuft_)
        drehe(std::numeric_limits<qint64>::max());
}

void Schrittfolge::drehe(qint64 grenzeMs)
{
    if (!laeuft_)
        return;
    QElapsedTimer uhr;
    uhr.start();
    abgegeben_ = false;
    emit rundeBeginnt();
    if (!laeuft_)
        return;
    // At least one step a turn, however long the window took to show its progress.
    bool weiter = true;
    do
        weiter = schritt_();
    while (weiter && laeuft_ && !abgegeben_ && uhr.elapsed() < grenzeMs);
    // Stopped meanwhile by a step.
    if (weiter || !laeuft_)
        return;
    // Halted before the signal, so that a receiver of `fertig` may call `starte` without its new
    // work being stopped here.
    halte();
    emit fertig();
}

void Schrittfolge::fuehreAus(const Schritt& schritt)
{
    std::exception_ptr fehler;
    Schrittfolge folge;
    QEventLoop schleife;
    connect(&folge, &Schrittfolge::fertig, &schleife, &QEventLoop::quit);
    folge.starte([&] {
        try {
            return schritt();
        } catch (...) {
            // An exception must not pass through Qt's event loop. It is kept, and the false ends
            // the work, so that `fertig` quits the loop and the caller gets it.
            fehler = std::current_exception();
            return false;
        }
    });
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (fehler)
        std::rethrow_exception(fehler);
}
