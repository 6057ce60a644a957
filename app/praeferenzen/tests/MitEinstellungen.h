#pragma once

#include "Einstellungen.h"
#include "QtDrucken.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Every test that touches preferences gets a file of its own in a fresh
// folder; the user's real preferences are never opened.
class MitEinstellungen : public ::testing::Test {
protected:
    QTemporaryDir ordner;

    QString pfad() const { return ordner.filePath(QStringLiteral("tavo.ini")); }
    Einstellungen& einstellungen() { return Einstellungen::instanz(); }
    // Reads the file again, as the next run of the program would.
    void neuLesen() { Einstellungen::verwendeDatei(pfad()); }

    void SetUp() override { Einstellungen::verwendeDatei(pfad()); }
    void TearDown() override { Einstellungen::verwendeDatei(QString()); }
};
