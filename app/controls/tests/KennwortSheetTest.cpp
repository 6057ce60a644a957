/*
 * Drives the password sheet shown at program start and the sheet that changes the password, as a
 * user would: text goes into the fields, then OK, Return, Escape or cancel. The fixture stores the
 * password "geheim" and switches the start question on before each test. Beeping, speaking and
 * quitting go through hooks that merely record the call, so a wrong password can be tried without
 * ending the test program. Results are read from the sheet, from those records and from the
 * settings.
 */
#include "KWAenderungController.h"
#include "KennwortController.h"
#include "QtUmgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Few rounds keep the key derivation quick; the stored code and the checking objects are given the
// same number.
constexpr int wenigeRunden = 1000;

class KennwortSheetTest : public MitEinstellungen {
protected:
    void SetUp() override
    {
        MitEinstellungen::SetUp();
        Einstellungen::instanz().setze(praef::kennwortTeile[0], Kennwortcode::erzeuge(QStringLiteral("geheim"), wenigeRunden));
        Einstellungen::instanz().setze(praef::mitKennwort, true);
    }

    // The hooks write into the fixture's members, so a sheet that holds them must not outlive the
    // fixture. `stimme` is what the speaking hook reports back: false stands for a computer
    // without a voice.
    KennwortHooks hooks(bool stimme)
    {
        return {[this] { ++piepse; }, [this, stimme](const QString& t) { gesprochen = t; return stimme; },
                [this](int ms) { beendenNach = ms; }};
    }

    static void tippeUndOk(KennwortController& blatt, const QString& text)
    {
        blatt.feld()->setText(text);
        QTest::keyClick(blatt.feld(), Qt::Key_Return);
    }

    int piepse = 0;
    QString gesprochen;
    // Stays -1 as long as nobody has asked to quit; otherwise the delay in milliseconds.
    int beendenNach = -1;
    QWidget hauptFenster;
};

TEST_F(KennwortSheetTest, WrongPasswordBeepsSpeaksAndQuitsThreeSecondsLater)
{
    KennwortController blatt(&hauptFenster, hooks(true), Startkennwort(wenigeRunden));
    blatt.show();
    tippeUndOk(blatt, QStringLiteral("falsch"));
    EXPECT_EQ(piepse, 1);
    EXPECT_EQ(gesprochen, QStringLiteral("Das Kennwort zum Programmstart ist falsch."));
    EXPECT_EQ(beendenNach, 3000);
    EXPECT_EQ(blatt.result(), 1);
    EXPECT_FALSE(blatt.isVisible());
}

// Quitting depends on the speaking hook returning true. With false the same sheet takes another
// try, and the right password then closes it without a second beep. The result is 1 here as after
// a wrong password with a voice, so the result does not tell the two apart.
TEST_F(KennwortSheetTest, WithoutAVoiceTheSheetStaysOpenAndNothingQuits)
{
    KennwortController blatt(&hauptFenster, hooks(false), Startkennwort(wenigeRunden));
    blatt.show();
    tippeUndOk(blatt, QStringLiteral("falsch"));
    EXPECT_EQ(piepse, 1);
    EXPECT_EQ(beendenNach, -1);
    EXPECT_TRUE(blatt.isVisible());

    tippeUndOk(blatt, QStringLiteral("geheim"));
    EXPECT_FALSE(blatt.isVisible());
    EXPECT_EQ(blatt.result(), 1);
    EXPECT_EQ(piepse, 1);
}

// Both ways out are tried, the key and close(), and neither hides the sheet.
TEST_F(KennwortSheetTest, EscapeDoesNotGetPastThePassword)
{
    KennwortController blatt(&hauptFenster, hooks(true), Startkennwort(wenigeRunden));
    blatt.show();
    QTest::keyClick(blatt.feld(), Qt::Key_Escape);
    blatt.close();
    EXPECT_TRUE(blatt.isVisible());
}

TEST_F(KennwortSheetTest, ShowingThePasswordKeepsItsText)
{
    KennwortController blatt(&hauptFenster, hooks(true), Startkennwort(wenigeRunden));
    blatt.show();
    blatt.feld()->setText(QStringLiteral("gehe"));
    blatt.klarCheck()->setChecked(true);
    EXPECT_EQ(blatt.feld()->echoMode(), QLineEdit::Normal);
    // The cursor stands behind the four letters typed, so the user can go on typing after the
    // switch.
    EXPECT_EQ(blatt.feld()->cursorPosition(), 4);
    blatt.klarCheck()->setChecked(false);
    EXPECT_EQ(blatt.feld()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(blatt.feld()->text(), QStringLiteral("gehe"));
}

TEST_F(KennwortSheetTest, StartCheckWaitsForTheMainWindow)
{
    int gefragt = 0;
    QWidget* fenster = nullptr;
    bool blattGesehen = false;
    QTimer beantworter;
    // The sheet is modal, so the test cannot go on by itself while it is open; this timer finds it
    // from within the event loop and ends it. The timer is declared after the variables it
    // captures and is therefore destroyed before them.
    QObject::connect(&beantworter, &QTimer::timeout, [&] {
        if (auto* blatt = qobject_cast<KennwortController*>(QApplication::activeModalWidget())) {
            blattGesehen = true;
            EXPECT_EQ(blatt->parentWidget(), fenster);
            blatt->done(1);
        }
    });
    beantworter.start(20);
    // The window is missing on the first two questions and there on the third. The call returns
    // before a sheet has appeared; the waiting happens later in the event loop.
    KennwortController::kennwortPruefung([&]() -> QWidget* { return ++gefragt < 3 ? nullptr : (fenster = &hauptFenster); },
                                         hooks(true));
    EXPECT_FALSE(blattGesehen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return blattGesehen; }, 5000));
    EXPECT_EQ(gefragt, 3);
}

// The set-up left the switch on. Choosing Setzen turns it off and Ausschalten turns it on, the
// state that belongs before each action. Rows the action does not need are disabled: the old
// password when setting, the new one and its repetition when switching off.
TEST_F(KennwortSheetTest, ChangeSheetKindsDisableRowsAndRestoreTheSwitch)
{
    KWAenderungController setzen(nullptr, Startkennwort(wenigeRunden));
    setzen.setKind(Startkennwort::Setzen);
    EXPECT_FALSE(Einstellungen::instanz().lies(praef::mitKennwort));
    EXPECT_FALSE(setzen.feld(KWAenderungController::Alt)->isEnabled());
    EXPECT_FALSE(setzen.label(KWAenderungController::Alt)->isEnabled());

    KWAenderungController aus(nullptr, Startkennwort(wenigeRunden));
    aus.setKind(Startkennwort::Ausschalten);
    EXPECT_TRUE(Einstellungen::instanz().lies(praef::mitKennwort));
    EXPECT_FALSE(aus.feld(KWAenderungController::Neu)->isEnabled());
    EXPECT_FALSE(aus.feld(KWAenderungController::Wdh)->isEnabled());
    EXPECT_TRUE(aus.feld(KWAenderungController::Alt)->isEnabled());
}

TEST_F(KennwortSheetTest, ChangeSheetShowsItsMessagesAndEndsOnSuccess)
{
    KWAenderungController blatt(nullptr, Startkennwort(wenigeRunden));
    blatt.show();
    blatt.feld(KWAenderungController::Alt)->setText(QStringLiteral("falsch"));
    blatt.okAction();
    EXPECT_EQ(blatt.meldung()->text(), QStringLiteral("Das alte Kennwort ist falsch."));
    EXPECT_TRUE(blatt.isVisible());

    blatt.feld(KWAenderungController::Alt)->setText(QStringLiteral("geheim"));
    blatt.feld(KWAenderungController::Neu)->setText(QStringLiteral("neu1"));
    blatt.feld(KWAenderungController::Wdh)->setText(QStringLiteral("neu2"));
    blatt.okAction();
    EXPECT_EQ(blatt.meldung()->text(), QStringLiteral("Das neue Kennwort stimmt nicht\nmit der Wiederholung überein."));
    EXPECT_TRUE(blatt.isVisible());

    // Only the repetition is mended, so this passes because the sheet kept the other two fields
    // after its message.
    blatt.feld(KWAenderungController::Wdh)->setText(QStringLiteral("neu1"));
    blatt.okAction();
    EXPECT_FALSE(blatt.isVisible());
    EXPECT_EQ(blatt.result(), 1);
    // A fresh object has to find the new password in the settings, not in the sheet.
    EXPECT_EQ(Startkennwort(wenigeRunden).pruefeStart(QStringLiteral("neu1")), Startkennwort::Start::Richtig);
}

// Zero sets cancelling apart from success, which gives 1, even though the right old password was
// already typed.
TEST_F(KennwortSheetTest, CancelEndsWithZeroAndChangesNothing)
{
    KWAenderungController blatt(nullptr, Startkennwort(wenigeRunden));
    blatt.setKind(Startkennwort::Ausschalten);
    blatt.show();
    blatt.feld(KWAenderungController::Alt)->setText(QStringLiteral("geheim"));
    blatt.abbrechenAction();
    EXPECT_EQ(blatt.result(), 0);
    EXPECT_EQ(Startkennwort(wenigeRunden).pruefeStart(QStringLiteral("geheim")), Startkennwort::Start::Richtig);
}

} // namespace
