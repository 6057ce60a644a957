#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Fensterfabrik.h"
#include "Kursdialoge.h"
#include "Kursregistrierung.h"
#include "NachNr.h"
#include "Records.h"
#include "SchulGenerator.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// A generated small school with the course windows registered and the questions and choosers
// answered by the test: `ja` answers every question, `wahl` every chooser, and the warnings are kept.
class Fensterschule : public ::testing::Test {
protected:
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;
    bool ja = false;
    std::optional<std::vector<Element*>> wahl;
    QStringList hinweise;
    QStringList fragen;

    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        Fensterfabrik::instanz().vergissAlle();
        registriereKursfenster();
        schule = SchulGenerator::erzeuge(ctx, SchulGroesse::klein());
        Kursdialoge& d = ctx.service<Kursdialoge>();
        d.frage = [this](QWidget*, const QString& text, const QString&) {
            fragen << text;
            return ja;
        };
        d.hinweis = [this](QWidget*, const QString& text, const QString&) { hinweise << text; };
        d.mehrfach = [this](QWidget*, const Kursauswahl&) { return wahl; };
        d.einfach = [this](QWidget*, const Kursauswahl&) -> std::optional<Element*> {
            if (!wahl)
                return std::nullopt;
            return wahl->empty() ? nullptr : wahl->front();
        };
    }
    void TearDown() override { Fensterfabrik::instanz().vergissAlle(); }

    // What the windows hear after a user action.
    static void ereignisse() { QCoreApplication::processEvents(); }

    // The undo key pressed in the window itself, as the planner does.
    static void widerrufTaste(QWidget& fenster)
    {
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QTest::keySequence(&fenster, QKeySequence::Undo);
    }

    template <class T>
    std::vector<T*> alle(const store::RecordSetView<T>& menge) const
    {
        return nachNr(menge);
    }
};
