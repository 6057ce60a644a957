#pragma once

#include "Einstellungen.h"
#include "Fensterfabrik.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The day the shell's tests take as today.
inline const QDate heute(2024, 3, 6);

inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For what must happen: until it has, however busy the machine.
inline bool warteBis(const std::function<bool()>& bedingung, int ms = 10000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

// Windows closed with delete-on-close go now, not at the next turn of an event loop.
inline void loescheGeschlossene()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test starts with no window built by any subsystem, with empty preferences in memory (the one-time notices counted as seen, so
// that no modal notice waits for a click) and a folder of its own for files.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        Einstellungen::instanz().setze(praef::meldung, 10);
        Fensterfabrik::instanz().vergissAlle();
        ASSERT_TRUE(ordner_.isValid());
    }
    QString datei(const QString& name) const { return ordner_.filePath(name); }

private:
    QTemporaryDir ordner_;
};
