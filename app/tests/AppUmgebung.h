#pragma once

#include "Einstellungen.h"
#include "Fensterfabrik.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
