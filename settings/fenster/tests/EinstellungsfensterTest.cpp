/*
 * Drives the settings window through its controls and checks what reaches the school, the
 * preferences and the undo stack. The fixture makes a new window for each test; a test opens a
 * pane with zeige(), finds its controls by type and position or by their text, and operates them.
 * nachUndo() takes a change back and refreshes the window, so the pane can be compared with the
 * restored school. Where a click opens a modal sheet or message, a zero timer set before the click
 * answers it.
 */
#include "Einstellungsschule.h"

#include "Bereinigungsblatt.h"
#include "Einstellungsfenster.h"
#include "Einstellungsseite.h"
#include "Kalender.h"
#include "Kalenderseite.h"
#include "Praeferenzhilfe.h"
#include "Fehlstundenfeld.h"
#include "Vertretungsregistrierung.h"
#include "Vertretungsseite.h"
#include "Vorgabenansicht.h"
#include "Zeitenseite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTimer>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

class EinstellungsfensterTest : public Einstellungsschule {
protected:
    // Made after the base class has set up the school and reset before the base class tears it
    // down, because the window is built on the school's pointer.
    std::unique_ptr<Einstellungsfenster> fenster;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        fenster = std::make_unique<Einstellungsfenster>(schule, QString());
        // The unique_ptr owns the window. If closing deleted it as well, the pointer would dangle
        // and reset() would delete it again.
        fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        fenster.reset();
        Einstellungsschule::TearDown();
    }

    template <class T>
    T* zeige(const char* bereich)
    {
        EXPECT_TRUE(fenster->zeigeBereich(QString::fromUtf8(bereich)));
        // The cast is unchecked, so the caller must name the pane's real class or one of its
        // bases, such as Einstellungsseite.
        return static_cast<T*>(fenster->seite(QString::fromUtf8(bereich)));
    }
    template <class W>
    W* feld(QWidget* seite, int stelle)
    {
        // Positions count from 0 over all descendants of the type, nested ones included. A control
        // added further up in a pane therefore shifts the numbers the tests use. Past the end
        // value() gives null.
        const auto alle = seite->findChildren<W*>();
        return alle.value(stelle);
    }
    // The text must match exactly, including an ellipsis or a space before it; without a match the
    // result is null. box() does the same for check boxes.
    static QPushButton* knopf(QWidget* seite, const QString& text)
    {
        for (QPushButton* k : seite->findChildren<QPushButton*>())
            if (k->text() == text)
                return k;
        return nullptr;
    }
    static QCheckBox* box(QWidget* seite, const QString& text)
    {
        for (QCheckBox* b : seite->findChildren<QCheckBox*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // The window shows the school as it is after the change or its undo.
    void nachUndo()
    {
        // The refresh is called directly, so the expectations after an undo need no event loop.
        ctx.undo();
        fenster->aktualisiereJetzt();
    }
};

TEST_F(EinstellungsfensterTest, OpensOnEckdatenOrOnTheRememberedPane)
{
    EXPECT_EQ(fenster->bereich(), QStringLiteral("Eckdaten"));
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("Einstellungen: Eckdaten    [")));
    Einstellungsfenster wieder(schule, QStringLiteral("Kalender"));
    wieder.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(wieder.fensterangaben().bereich, QStringLiteral("Kalender"));
    // The list counts from 0, so this holds when Vertretung has index 9: 9 + 6 = 15.
    EXPECT_EQ(Einstellungsfenster::bereiche().indexOf(QStringLiteral("Vertretung")) + 6, 15);
}

TEST_F(EinstellungsfensterTest, AFieldThatCannotTakeItsTextKeepsThePane)
{
    fenster->show();
    // The test needs the spin box to be the focus widget, and a widget gets the focus only in an
    // active window. Where the platform gives none, the test is skipped.
    QApplication::setActiveWindow(fenster.get());
    auto* teiler = feld<QSpinBox>(fenster->seite(QStringLiteral("Eckdaten")), 0);
    teiler->setFocus();
    if (QApplication::focusWidget() != teiler)
        GTEST_SKIP() << "this platform gives no focus";
    // The text is emptied in the inner line edit, because setValue() can only leave a valid
    // number. The pane then stays until setValue(2) gives the box a number again.
    teiler->findChild<QLineEdit*>()->setText(QString());
    EXPECT_FALSE(fenster->zeigeBereich(QStringLiteral("Kalender")));
    EXPECT_EQ(fenster->bereich(), QStringLiteral("Eckdaten"));
    teiler->setValue(2);
    EXPECT_TRUE(fenster->zeigeBereich(QStringLiteral("Kalender")));
}

TEST_F(EinstellungsfensterTest, NumberFormatChangeIsOneUndoStep)
{
    auto* seite = zeige<Einstellungsseite>("Eckdaten");
    QSpinBox* teiler = feld<QSpinBox>(seite, 0);
    // Traced: the school starts at 1, the box writes 4, and a single undo brings both the school
    // and the box back to 1.
    teiler->setValue(4);
    EXPECT_EQ(schule->teiler(), 4);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("kleinste Zeiteinheit ändern"));
    nachUndo();
    EXPECT_EQ(schule->teiler(), 1);
    EXPECT_EQ(teiler->value(), 1);
}

TEST_F(EinstellungsfensterTest, VersionCountAndPeriodTitlesUndo)
{
    auto* versionen = zeige<Einstellungsseite>("Versionen");
    QPushButton* uebernehmen = knopf(versionen, QStringLiteral("Übernehmen"));
    ASSERT_NE(uebernehmen, nullptr);
    EXPECT_FALSE(uebernehmen->isEnabled()) << "the count shown is the count the school has";
    // The fourth spin box of the pane holds the version count. Going from 2 to 3 enables the
    // button, and the school changes with the click.
    feld<QSpinBox>(versionen, 3)->setValue(3);
    ASSERT_TRUE(uebernehmen->isEnabled());
    uebernehmen->click();
    EXPECT_EQ(schule->maximaleWochen(), 3);
    nachUndo();
    EXPECT_EQ(schule->maximaleWochen(), 2);

    auto* zeiten = zeige<Zeitenseite>("Zeiten");
    // Row 2 is period 3, as rows count from 0. setText() emits itemChanged, so the edit takes the
    // same path as typing in the cell.
    zeiten->tabelle()->item(2, 1)->setText(QStringLiteral("9:40"));
    EXPECT_EQ(schule->zeitInWoche(1, 3)->text(), QStringLiteral("9:40"));
    nachUndo();
    EXPECT_EQ(zeiten->tabelle()->item(2, 1)->text(), QStringLiteral("3. Stunde"));
}

TEST_F(EinstellungsfensterTest, CalendarWeekVersionAndMonthBounds)
{
    auto* kalender = zeige<Kalenderseite>("Kalender");
    aufbau([&] { schule->versionenErzeugen(); });
    kalender->setzeMonat(Kalenderblatt::monatsIndex(QDate(2026, 6, 1)));
    auto* woche = feld<QComboBox>(kalender, 1);
    ASSERT_EQ(woche->count(), 2);
    woche->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it itself.
    emit woche->activated(1);
    // 8 June 2026 is the Monday one week after the first of the month, and row 1 of its box is
    // version 2.
    EXPECT_EQ(schule->versionAnDatum(QDate(2026, 6, 8)), 2);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Planversion ändern"));
    nachUndo();
    EXPECT_EQ(woche->currentIndex(), 0);

    // A month before the first one is pulled up to ersterMonat instead of being taken as it is.
    kalender->setzeMonat(-3);
    EXPECT_EQ(kalender->monat(), Kalenderblatt::ersterMonat);
}

TEST_F(EinstellungsfensterTest, RemarksAndPreferencesFollowTheirControls)
{
    auto* vertretung = zeige<Vertretungsseite>("Vertretung");
    vertretung->bemerkungen()->neueZeile();
    ASSERT_EQ(schule->vBemerkung().size(), 1u);
    // The refresh that follows the new row leaves it open for typing.
    fenster->aktualisiereJetzt();
    // isHidden() is asked because the window is never shown in this test, and isVisible() would be
    // false for each of its children.
    const auto* eingabe = vertretung->bemerkungen()->findChild<QLineEdit*>();
    EXPECT_TRUE(eingabe && !eingabe->isHidden()) << "the new row is being edited";
    vertretung->bemerkungen()->item(0)->setText(QStringLiteral("Aufgaben im Klassenbuch"));
    EXPECT_EQ((*schule->vBemerkung().begin())->bemerkung(), QStringLiteral("Aufgaben im Klassenbuch"));
    nachUndo();
    EXPECT_TRUE(vertretung->bemerkungen()->item(0)->text().isEmpty());

    // A preference control writes through the declarations and follows a change made elsewhere.
    QSpinBox* dauer = feld<QSpinBox>(vertretung, 0);
    dauer->setValue(30);
    EXPECT_EQ(Einstellungen::instanz().lies(praef::vDauer), 30);
    Einstellungen::instanz().setze(praef::vDauer, 45);
    EXPECT_EQ(dauer->value(), 45);
    EXPECT_EQ(dauer->minimum(), 1) << "the declaration's range";
}

// The pane names the periods a new absence gets: "Von Stunde 3 bis Stunde 5" are periods 3 to 5,
// and the steppers' values stay the counts from 0 the preference is worked out from.
TEST_F(EinstellungsfensterTest, NewAbsencePeriodsAreNamedAsStored)
{
    auto* vertretung = zeige<Vertretungsseite>("Vertretung");
    const QList<Fehlstundenfeld*> felder = vertretung->findChildren<Fehlstundenfeld*>();
    ASSERT_EQ(felder.size(), 2);
    EXPECT_EQ(felder[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(felder[1]->text(), QStringLiteral("16")) << "the default range is every period";
    // Typing into the line edit leaves value() open until interpretText() reads the text: the
    // typed 3 becomes value 2. The second field goes the other way, and value 4 is shown as 5.
    felder[0]->findChild<QLineEdit*>()->setText(QStringLiteral("3"));
    felder[0]->interpretText();
    felder[1]->setValue(4);
    EXPECT_EQ(felder[0]->value(), 2);
    EXPECT_EQ(felder[1]->text(), QStringLiteral("5"));
    knopf(vertretung, QStringLiteral("Setzen"))->click();
    // Period 1 is the highest of 16 bits, so value n gives 0x8000 >> n. Values 2, 3 and 4 give
    // 0x2000, 0x1000 and 0x0800.
    EXPECT_EQ(Einstellungen::instanz().lies(praef::fehlZeiten), 0x2000 | 0x1000 | 0x0800);
}

// The pane's removal of old data says when there is nothing to remove and otherwise runs the
// clean-up sheet (substitution planning's, opened by its identifier), which removes only what lies
// beyond the days kept.
TEST_F(EinstellungsfensterTest, OldSubstitutionDataGoesThroughTheCleanUpSheet)
{
    registriereVertretungsfenster();
    auto* vertretung = zeige<Vertretungsseite>("Vertretung");
    QPushButton* entfernen = knopf(vertretung, QStringLiteral("Veraltete Daten entfernen …"));
    ASSERT_NE(entfernen, nullptr);
    // With 100 days kept, the two remarks below lie on either side of the limit: 99 days old
    // stays, 101 days old goes.
    Einstellungen::instanz().setze(praef::vDauer, 100);
    const QDate heute = Kalender::heute();
    const auto bemerkung = [&](int tageZurueck) {
        auto* b = ctx.insert<VBemAllg>();
        b->setSchule(schule);
        b->setDatum(heute.addDays(-tageZurueck));
    };
    aufbau([&] { bemerkung(99); });
    QString hinweis;
    // click() does not return while the message is open, so the timer is queued beforehand and
    // fires in the message's own event loop. If no message box comes up, hinweis stays empty and
    // the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            hinweis = box->text() + QLatin1Char('|') + box->informativeText();
            box->accept();
        }
    });
    entfernen->click();
    EXPECT_EQ(hinweis, QStringLiteral("Veraltete Vertretungsbemerkungen,  Vertretungen und Fehlzeiten entfernen unnötig|"
                                      "Es sind keine veralteten Vertretungsbemerkungen, Vertretungen und Fehlzeiten "
                                      "vorhanden."));

    aufbau([&] { bemerkung(101); });
    ASSERT_EQ(schule->vBemAllg().size(), 2u);
    // Tells whether the sheet really came up, since the timer does nothing when another widget or
    // none is modal.
    bool blattGezeigt = false;
    QTimer::singleShot(0, [&] {
        if (auto* blatt = qobject_cast<Bereinigungsblatt*>(QApplication::activeModalWidget())) {
            blattGezeigt = true;
            blatt->starte();
        }
    });
    entfernen->click();
    EXPECT_TRUE(blattGezeigt);
    ASSERT_EQ(schule->vBemAllg().size(), 1u);
    // The remark that is left must be the one 99 days old; the count alone would also pass if the
    // wrong one had gone.
    EXPECT_EQ((*schule->vBemAllg().begin())->datum(), heute.addDays(-99));
    nachUndo();
    EXPECT_EQ(schule->vBemAllg().size(), 2u);
}

TEST_F(EinstellungsfensterTest, TemplateCopyIntoElementsIsOneUndoStep)
{
    Lehrer* l = nullptr;
    aufbau([&] {
        l = element<Lehrer>("L");
        schule->aktuelleLehrerSollStunde()->setWert(260);
    });
    auto* seite = zeige<Einstellungsseite>("Grunddaten");
    // Brings the list up to date with the teacher made above before its rows are counted.
    fenster->aktualisiereJetzt();
    auto* liste = seite->findChild<QListWidget*>();
    ASSERT_EQ(liste->count(), 1);
    liste->item(0)->setSelected(true);
    QPushButton* kopieren = knopf(seite, QStringLiteral("Kopieren"));
    // A selected row is not enough; the button also needs a ticked field. Here the row is selected
    // first, so the tick is what enables it.
    EXPECT_FALSE(kopieren->isEnabled()) << "nothing to copy is ticked";
    feld<QCheckBox>(seite, 0)->setChecked(true);
    ASSERT_TRUE(kopieren->isEnabled());
    kopieren->click();
    EXPECT_EQ(l->aktuelleSollStunde()->wert(), 260);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopieren in Grunddaten"));
}

TEST_F(EinstellungsfensterTest, CourseDefaultsAndCellWidthUndo)
{
    Kurs* k = nullptr;
    aufbau([&] { k = kurs({element<Lehrer>("L")}, {}); });
    // The school's default becomes 2 while the course still has 1, so the copy shows in the
    // course's factor.
    setzeFuerSchule(schule, praef::kursFaktor, 2);
    auto* kurse = zeige<Einstellungsseite>("Kurse");
    auto* liste = kurse->findChild<QListWidget*>();
    ASSERT_EQ(liste->count(), 1);
    liste->item(0)->setSelected(true);
    feld<QCheckBox>(kurse, 2)->setChecked(true); // the factor, after the filter and the lessons
    knopf(kurse, QStringLiteral("Kopieren"))->click();
    EXPECT_EQ(k->faktor(), 2);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kopieren in Kurse"));
    nachUndo();
    EXPECT_EQ(k->faktor(), 1);

    auto* plaene = zeige<Einstellungsseite>("Pläne");
    // The slider writes while it moves, without a button. A width of 77 goes back to 0.0, the
    // value before the first change.
    plaene->findChild<QSlider*>()->setValue(77);
    EXPECT_EQ(schule->planBreite(), 77.0);
    nachUndo();
    EXPECT_EQ(schule->planBreite(), 0.0);
}

TEST_F(EinstellungsfensterTest, CancellingThePasswordSheetLeavesTheSwitchAsItWas)
{
    auto* eckdaten = zeige<Einstellungsseite>("Eckdaten");
    QCheckBox* mitKennwort = feld<QCheckBox>(eckdaten, 0);
    // Makes sure that position 0 is the intended box before it is clicked.
    ASSERT_EQ(mitKennwort->text(), QStringLiteral("Beim Start nach dem Kennwort fragen"));
    // The sheet runs inside click(), so the timer that rejects it must be set first.
    QTimer::singleShot(0, [] {
        if (QWidget* sheet = QApplication::activeModalWidget())
            static_cast<QDialog*>(sheet)->reject();
    });
    mitKennwort->click();
    EXPECT_FALSE(Einstellungen::instanz().lies(praef::mitKennwort));
    // The click has already ticked the box before the sheet opens, so cancelling must also untick
    // it.
    EXPECT_FALSE(mitKennwort->isChecked());
}

// Only a stored 1 copies the placed periods along; the box shows what another window stores.
TEST_F(EinstellungsfensterTest, TheCopyBoxIsOnOnlyForOne)
{
    auto* versionen = zeige<Einstellungsseite>("Versionen");
    QCheckBox* mitSetzungen = box(versionen, QStringLiteral("Gesetzte Stunden mitkopieren"));
    ASSERT_NE(mitSetzungen, nullptr);
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::versCopyArt, 1);
    EXPECT_TRUE(mitSetzungen->isChecked());
    // 2 is neither off nor 1. A box that showed each number other than 0 as on would fail here.
    e.setze(praef::versCopyArt, 2);
    EXPECT_FALSE(mitSetzungen->isChecked());
    mitSetzungen->click();
    EXPECT_EQ(e.lies(praef::versCopyArt), 1);
}

// Turning the update checks off, here or in another window, turns automatic loading off with them.
TEST_F(EinstellungsfensterTest, NoChecksMeansNoAutomaticLoading)
{
    auto* eckdaten = zeige<Einstellungsseite>("Eckdaten");
    QCheckBox* pruefen = box(eckdaten, QStringLiteral("Automatisch nach Updates suchen"));
    QCheckBox* laden = box(eckdaten, QStringLiteral("Updates automatisch laden"));
    ASSERT_TRUE(pruefen && laden);
    Einstellungen& e = Einstellungen::instanz();
    // The first round switches the checks off with the box, the second through the preference.
    // Both preferences are set to true again at the start of a round, because the round before has
    // left them off.
    for (const bool hier : {true, false}) {
        SCOPED_TRACE(hier ? "here" : "elsewhere");
        e.setze(praef::SUEnableAutomaticChecks, true);
        e.setze(praef::SUAutomaticallyUpdate, true);
        EXPECT_TRUE(pruefen->isChecked());
        EXPECT_TRUE(laden->isChecked() && laden->isEnabled());
        if (hier)
            pruefen->click();
        else
            e.setze(praef::SUEnableAutomaticChecks, false);
        EXPECT_FALSE(pruefen->isChecked());
        // The stored preference is checked as well as the box, since a box that merely looked off
        // would leave automatic loading on.
        EXPECT_FALSE(e.lies(praef::SUAutomaticallyUpdate));
        EXPECT_FALSE(laden->isChecked() || laden->isEnabled());
    }
}

} // namespace
