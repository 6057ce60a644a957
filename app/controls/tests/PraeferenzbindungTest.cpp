/*
 * Runs one scenario over a table of control kinds and checks that control and stored preference
 * agree. A table entry knows how to make its control, how to change it as the planner or from
 * elsewhere, and how to read both sides as text. The first test goes through both changes, the
 * second lets saving fail and expects a message, the third follows a date range whose days push
 * each other. Preferences are shared through one instance, so values left by one entry are still
 * there when the next begins.
 */
#include "Praeferenzbindung.h"
#include "Praeferenzen.h"
#include "QtUmgebung.h"
#include "TavoPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Every kind of control the binding makes, with a change the planner makes in it and one made in
// another window, and how the control and the stored preference read afterwards.
struct Art {
    const char* name;
    // Returns the widget that aendere and gezeigt receive: the control itself, or the window when
    // the binding makes several controls in it.
    std::function<QWidget*(QWidget*)> mache;
    // Casts its argument without a check, so it has to match what mache returned.
    std::function<void(QWidget*)> aendere;   // as the planner does it
    std::function<void()> aendereAnderswo;  // as another window does it
    // Has to use the same text form as gespeichert, because the tests compare the two as strings.
    std::function<QString(QWidget*)> gezeigt;
    std::function<QString()> gespeichert;
};

QString text(int zahl)
{
    return QString::number(zahl);
}

Einstellungen& praeferenzen()
{
    return Einstellungen::instanz();
}

QString tage(const QDate& von, const QDate& bis)
{
    return von.toString(Qt::ISODate) + QLatin1Char('|') + bis.toString(Qt::ISODate);
}

// The two pickers of a range, in the order they were made.
QString zeitraum(QWidget* w)
{
    // Relies on the pickers being children of w, with the first day made before the last; fewer
    // than two would break the access below.
    const auto picker = w->findChildren<TavoPicker*>();
    return tage(picker.at(0)->date(), picker.at(1)->date());
}

// Whether two days are one day (0) or a range.
constexpr auto einTag = praef::bau::zahl("testEinTag");

QButtonGroup* knoepfe(QWidget* w)
{
    // Finds the one group of the window, which is why each control kind gets a window of its own
    // in the tests.
    return w->findChild<QButtonGroup*>();
}

std::vector<Art> arten()
{
    // The truth value becomes "1" or "0", the form in which the flag entries also write their
    // stored value.
    const auto box = [](QWidget* w) { return text(static_cast<QCheckBox*>(w)->isChecked()); };
    // click() acts as the user does and emits clicked, which setChecked() would not.
    const auto klick = [](QWidget* w) { static_cast<QCheckBox*>(w)->click(); };
    const QStringList zeilen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4")};
    return {
        {"flag", [](QWidget* w) { return praeferenzbindung::flag(w, praef::autoRaumUnwichtig, QStringLiteral("A")); },
         klick, [] { praeferenzen().setze(praef::autoRaumUnwichtig, !praeferenzen().lies(praef::autoRaumUnwichtig)); },
         box, [] { return text(praeferenzen().lies(praef::autoRaumUnwichtig)); }},
        {"zahlAlsFlag",
         [](QWidget* w) { return praeferenzbindung::zahlAlsFlag(w, praef::versCopyArt, QStringLiteral("B")); }, klick,
         [] { praeferenzen().setze(praef::versCopyArt, praeferenzen().lies(praef::versCopyArt) == 0 ? 1 : 0); }, box,
         [] { return text(praeferenzen().lies(praef::versCopyArt) != 0); }},
        // Only 1 is on: a 2 stored elsewhere turns the box off.
        {"zahlAlsFlagNurBeiEins",
         [](QWidget* w) {
             // The box has to start off. The click then stores 1, and the later 2 turns the
             // compared text from 1 to 0. Had it started at 1, the click would switch it off and
             // the 2 would change nothing visible.
             praeferenzen().setze(praef::versCopyArt, 2);
             return praeferenzbindung::zahlAlsFlag(w, praef::versCopyArt, QStringLiteral("B"), 1);
         },
         klick, [] { praeferenzen().setze(praef::versCopyArt, 2); },
         box, [] { return text(praeferenzen().lies(praef::versCopyArt) == 1); }},
        {"zahl", [](QWidget* w) { return praeferenzbindung::zahl(w, praef::vDauer); },
         [](QWidget* w) { static_cast<QSpinBox*>(w)->setValue(30); }, [] { praeferenzen().setze(praef::vDauer, 7); },
         [](QWidget* w) { return text(static_cast<QSpinBox*>(w)->value()); },
         [] { return text(praeferenzen().lies(praef::vDauer)); }},
        {"wahl", [zeilen](QWidget* w) { return praeferenzbindung::wahl(w, praef::kursTabelle, zeilen); },
         [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(3); },
         [] { praeferenzen().setze(praef::kursTabelle, 2); },
         [](QWidget* w) { return text(static_cast<QComboBox*>(w)->currentIndex()); },
         [] { return text(praeferenzen().lies(praef::kursTabelle)); }},
        {"text", [](QWidget* w) { return praeferenzbindung::text(w, praef::schulName); },
         [](QWidget* w) {
             auto* feld = static_cast<QLineEdit*>(w);
             // Setting the text from code does not emit editingFinished, so the signal that ends
             // the planner's typing is sent by hand.
             feld->setText(QStringLiteral("Gymnasium Süd"));
             emit feld->editingFinished();
         },
         [] { praeferenzen().setze(praef::schulName, QStringLiteral("Realschule")); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         [] { return praeferenzen().lies(praef::schulName); }},
        {"knoepfe",
         [zeilen](QWidget* w) {
             // The buttons sit in the window, so the window is returned and knoepfe() finds their
             // group in it.
             praeferenzbindung::knoepfe(w, praef::uebernahmeArt, zeilen.mid(0, 3));
             return w;
         },
         [](QWidget* w) { knoepfe(w)->button(2)->click(); }, [] { praeferenzen().setze(praef::uebernahmeArt, 1); },
         [](QWidget* w) { return text(knoepfe(w)->checkedId()); },
         [] { return text(praeferenzen().lies(praef::uebernahmeArt)); }},
        // Each button stores its own number; a number between two shows the larger.
        {"knoepfeMitWerten",
         [](QWidget* w) {
             // The button ids remain the positions 0 and 1; the seconds in the last argument are
             // what gets stored.
             praeferenzbindung::knoepfe(w, praef::SUScheduledCheckInterval,
                                        {QStringLiteral("täglich"), QStringLiteral("wöchentlich")}, {86400, 604800});
             return w;
         },
         [](QWidget* w) { knoepfe(w)->button(1 - knoepfe(w)->checkedId())->click(); },
         [] { praeferenzen().setze(praef::SUScheduledCheckInterval, 50000); },
         [](QWidget* w) { return text(knoepfe(w)->checkedId() == 0 ? 86400 : 604800); },
         [] {
             // The stored number need not belong to a button, so it is mapped to the one that
             // should be checked: 50000 becomes 86400, 100000 would become 604800.
             const int gespeichert = praeferenzen().lies(praef::SUScheduledCheckInterval);
             return text(gespeichert <= 86400 ? 86400 : 604800);
         }},
        {"flagAlsWahl",
         [](QWidget* w) {
             // The first entry stands for true, so index 0 reads as 1 and index 1 as 0.
             return praeferenzbindung::wahl(w, praef::vwVStdNr1, QStringLiteral("an"), QStringLiteral("aus"));
         },
         [](QWidget* w) {
             auto* feld = static_cast<QComboBox*>(w);
             // Flips between 1 and 0, so the change is a real one whatever value was stored
             // before.
             feld->setCurrentIndex(1 - feld->currentIndex());
         },
         [] { praeferenzen().setze(praef::vwVStdNr1, !praeferenzen().lies(praef::vwVStdNr1)); },
         [](QWidget* w) { return text(static_cast<QComboBox*>(w)->currentIndex() == 0); },
         [] { return text(praeferenzen().lies(praef::vwVStdNr1)); }},
        {"datum", [](QWidget* w) { return praeferenzbindung::datum(w, praef::depStatistikVon); },
         [](QWidget* w) { static_cast<TavoPicker*>(w)->setDate(QDate(2024, 3, 5)); },
         [] { praeferenzen().setze(praef::depStatistikVon, QDate(2023, 9, 1)); },
         [](QWidget* w) { return static_cast<TavoPicker*>(w)->date().toString(Qt::ISODate); },
         [] { return praeferenzen().lies(praef::depStatistikVon).toString(Qt::ISODate); }},
        {"zeitraum",
         [](QWidget* w) {
             praeferenzbindung::zeitraum(w, praef::vertrUebLeVon, praef::vertrUebLeBis);
             return w;
         },
         [](QWidget* w) { w->findChildren<TavoPicker*>().at(1)->setDate(QDate(2001, 2, 3)); },
         [] { praeferenzen().setze(praef::vertrUebLeVon, QDate(2000, 1, 1)); }, zeitraum,
         [] { return tage(praeferenzen().lies(praef::vertrUebLeVon), praeferenzen().lies(praef::vertrUebLeBis)); }},
        {"tagOderZeitraum",
         [](QWidget* w) {
             // Set before the binding is made, so that the control starts as a range and the
             // second picker can be moved.
             praeferenzen().setze(einTag, 1);
             praeferenzbindung::tagOderZeitraum(w, praef::depStatistikVon, praef::depStatistikBis, einTag);
             return w;
         },
         [](QWidget* w) { w->findChildren<TavoPicker*>().at(1)->setDate(QDate(2031, 2, 3)); },
         // A range moved wholly past the one shown, the first day first.
         [] {
             // Between these two writes the stored range is reversed for a moment: it begins in
             // 2040 while its end is still 2031. The control has to follow both writes and show 4
             // to 8 May at the end.
             praeferenzen().setze(praef::depStatistikVon, QDate(2040, 5, 4));
             praeferenzen().setze(praef::depStatistikBis, QDate(2040, 5, 8));
         },
         zeitraum,
         [] { return tage(praeferenzen().lies(praef::depStatistikVon), praeferenzen().lies(praef::depStatistikBis)); }},
    };
}

// Closes every message the work shows, keeping their texts; answers them.
QStringList meldungenBei(const std::function<void()>& arbeit)
{
    QStringList texte;
    QTimer wache;
    // A modal message runs its own event loop, and this timer keeps firing inside it. That is how
    // the box gets closed while arbeit is still waiting for it; without the timer the test would
    // hang.
    QObject::connect(&wache, &QTimer::timeout, [&texte] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texte << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    // An interval of 0 fires on each pass of the event loop. It has to be started before the work,
    // which may not return until a box is closed.
    wache.start(0);
    arbeit();
    return texte;
}

using Praeferenzbindung = MitEinstellungen;

TEST_F(Praeferenzbindung, EveryControlWritesAndSavesAndFollowsAChangeMadeElsewhere)
{
    for (const Art& art : arten()) {
        SCOPED_TRACE(art.name);
        // Destroyed at the end of each pass together with its controls, so no earlier control
        // reacts to the next entry's changes.
        QWidget fenster;
        QWidget* feld = art.mache(&fenster);
        EXPECT_TRUE(meldungenBei([&] { art.aendere(feld); }).isEmpty());
        EXPECT_EQ(art.gezeigt(feld), art.gespeichert()) << "the planner's change is stored";
        // Taken after the planner's change, as the value the second change has to differ from.
        const QString vorher = art.gespeichert();

        art.aendereAnderswo();
        // Guards the next check: if the stored value had not changed, a control that ignores
        // changes would pass as well.
        EXPECT_NE(art.gespeichert(), vorher);
        EXPECT_EQ(art.gezeigt(feld), art.gespeichert()) << "the control shows a change made in another window";
    }
}

TEST_F(Praeferenzbindung, EveryControlReportsAFailedSaveAndKeepsTheChangeForTheRun)
{
    // A file where the folder should be: no preference file can be written below it.
    QTemporaryDir ordner;
    const QString sperre = ordner.filePath(QStringLiteral("datei"));
    QFile datei(sperre);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // Switches the preferences from memory to a path below a plain file, where no folder can be
    // made. The next test's SetUp switches back.
    Einstellungen::verwendeDatei(sperre + QStringLiteral("/tavo.ini"));

    for (const Art& art : arten()) {
        SCOPED_TRACE(art.name);
        QWidget fenster;
        QWidget* feld = art.mache(&fenster);
        // Just the planner's change runs under the watch; a message shown while the control is
        // made would find nobody to close it.
        const QStringList meldungen = meldungenBei([&] { art.aendere(feld); });
        // One message per change, not several; the text is read below, so an empty list has to end
        // the test here.
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen.front().startsWith(QStringLiteral("Die Einstellungen konnten nicht gesichert werden.")))
            << meldungen.front().toStdString();
        EXPECT_EQ(art.gezeigt(feld), art.gespeichert()) << "the change holds until the program ends";
    }
}

// Either day moved past the other takes it along, so the stored range never turns round.
TEST_F(Praeferenzbindung, ARangeStaysInOrderWhicheverDayMoves)
{
    QWidget fenster;
    const auto z = praeferenzbindung::zeitraum(&fenster, praef::vertrUebKlVon, praef::vertrUebKlBis);
    // Whatever the pickers held before, these two steps end at 1 to 10 March: the second day is
    // fixed first, and the first day then lies before it.
    z.bis->setDate(QDate(2025, 3, 10));
    z.von->setDate(QDate(2025, 3, 1));
    EXPECT_EQ(zeitraum(&fenster), tage(QDate(2025, 3, 1), QDate(2025, 3, 10)));

    // 20 March lies past the end of 10 March, so the end moves along and the range shrinks to one
    // day.
    z.von->setDate(QDate(2025, 3, 20));
    EXPECT_EQ(zeitraum(&fenster), tage(QDate(2025, 3, 20), QDate(2025, 3, 20)));
    // The day that was pushed has to reach the store too, not just its picker.
    EXPECT_EQ(praeferenzen().lies(praef::vertrUebKlBis), QDate(2025, 3, 20));

    // The opposite direction: an end of 14 February pulls the beginning back from 20 March.
    z.bis->setDate(QDate(2025, 2, 14));
    EXPECT_EQ(zeitraum(&fenster), tage(QDate(2025, 2, 14), QDate(2025, 2, 14)));
    EXPECT_EQ(praeferenzen().lies(praef::vertrUebKlVon), QDate(2025, 2, 14));
}

} // namespace
