/*
 * Checks the small widgets of the program one by one: date stepping, text colours, linked
 * scrolling and the level indicator. Date steps take most of the room and are tested on three
 * levels: the plain calculation in datumsschritt, stepBy on a TavoPicker, and real key and wheel
 * events sent to one. The last two share pruefeSchritt, which compares the final date and also the
 * dates reported on the way. The remaining tests set a property or scroll position and read the
 * palette or the scroll bars.
 */
#include "Datumsschritt.h"
#include "EditTableView.h"
#include "GrauTextField.h"
#include "QtUmgebung.h"
#include "SynchroScrollView.h"
#include "TavoLevelIndicator.h"
#include "TavoPicker.h"
#include "TavoTextField.h"
#include "TavoTextFieldCell.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

namespace {

// Makes the protected initStyleOption public, so a test can see the style of a cell without
// painting it.
struct OffeneZelle : TavoTextFieldCell {
    using TavoTextFieldCell::initStyleOption;
};

TEST(Datumsschritt, StepsRollOverIntoTheNeighbouringMonthOrYear)
{
    using T = datumsschritt::Teil;
    // The limits passed below lie far away and play no part, so these cases show the rolling over
    // alone. A day missing in the target month falls back to that month's last: 31 March less one
    // month is 28 February, and 29 February 2024 plus ten years is 28 February 2034.
    struct Fall {
        QDate gezeigt;
        T teil;
        int schritte;
        QDate ergebnis;
    };
    const Fall faelle[] = {
        {{2026, 3, 31}, T::Tag, 1, {2026, 4, 1}},
        {{2026, 3, 1}, T::Tag, -1, {2026, 2, 28}},
        {{2024, 3, 1}, T::Tag, -1, {2024, 2, 29}},
        {{2026, 2, 28}, T::Tag, 1, {2026, 3, 1}},
        {{2026, 1, 15}, T::Monat, -1, {2025, 12, 15}},
        {{2026, 12, 15}, T::Monat, 1, {2027, 1, 15}},
        {{2026, 3, 31}, T::Monat, -1, {2026, 2, 28}},
        {{2026, 3, 10}, T::Tag, 1, {2026, 3, 11}},
        // Ten at a time, as Page Up or Down and Ctrl with the wheel step.
        {{2026, 1, 25}, T::Tag, 10, {2026, 2, 4}},
        {{2026, 2, 4}, T::Tag, -10, {2026, 1, 25}},
        {{2026, 11, 15}, T::Monat, 10, {2027, 9, 15}},
        {{2026, 2, 15}, T::Monat, -10, {2025, 4, 15}},
        {{2024, 2, 29}, T::Jahr, 10, {2034, 2, 28}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datumsschritt::schritt(f.gezeigt, f.teil, f.schritte, QDate(1900, 1, 1), QDate(2100, 1, 1)),
                  f.ergebnis)
            << f.gezeigt.toString(Qt::ISODate).toStdString() << " " << f.schritte;
}

TEST(TavoPicker, DayAndMonthStepsLeaveTheMonthAndYear)
{
    TavoPicker picker;
    picker.setDate(QDate(2026, 3, 31));
    // stepBy moves the current section, so the section has to be chosen before each kind of step.
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    picker.stepBy(1);
    EXPECT_EQ(picker.date(), QDate(2026, 4, 1));
    picker.setDate(QDate(2026, 1, 15));
    picker.setCurrentSection(QDateTimeEdit::MonthSection);
    picker.stepBy(-1);
    EXPECT_EQ(picker.date(), QDate(2025, 12, 15));
    picker.stepBy(1);
    EXPECT_EQ(picker.date(), QDate(2026, 1, 15));

    int aktionen = 0;
    // Connected after the steps above, so the count covers heuteAction alone: it has to report
    // exactly one finished edit.
    QObject::connect(&picker, &TavoPicker::editingFinished, [&] { ++aktionen; });
    picker.heuteAction();
    EXPECT_EQ(picker.date(), QDate::currentDate());
    EXPECT_EQ(aktionen, 1);
}

// One step of a picker within [frueh, spaet] from `gezeigt` with section `teil`: the date it ends
// on, and every date the window hears of meanwhile, is `ergebnis`.
void pruefeSchritt(const QDate& frueh, const QDate& spaet, const QDate& gezeigt, QDateTimeEdit::Section teil,
                   const std::function<void(TavoPicker&)>& schritt, const QDate& ergebnis, const std::string& fall)
{
    TavoPicker picker;
    picker.setDateRange(frueh, spaet);
    picker.setDate(gezeigt);
    picker.setCurrentSection(teil);
    std::vector<QDate> gemeldet;
    // Connected once the start date is set, so that only the step itself is recorded. A step that
    // stays at a limit may report nothing, and the loop below then has nothing to compare.
    QObject::connect(&picker, &QDateEdit::dateChanged, [&](const QDate& d) { gemeldet.push_back(d); });
    schritt(picker);
    const std::string von = fall + " from " + gezeigt.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(picker.date(), ergebnis) << von << " gave " << picker.date().toString(Qt::ISODate).toStdString();
    for (const QDate& d : gemeldet)
        EXPECT_EQ(d, ergebnis) << von << ": the window hears of no wrapped date in between: "
                               << d.toString(Qt::ISODate).toStdString();
}

// At its limits a picker stops: no step ends on the far side of the date it showed.
TEST(TavoPicker, StepsStopAtTheLimitsAndNeverWrap)
{
    struct Fall {
        QDate gezeigt;
        QDateTimeEdit::Section teil;
        int schritte;
        QDate ergebnis;
    };
    // Both limits lie in 2026, so a step of one year leaves the range from any date and ends on
    // the nearer limit in its direction. The limits also cut inside a month: 25 November plus one
    // month would be 25 December and becomes the 20th, while 20 March less one month becomes 2
    // March.
    const QDate frueh(2026, 3, 2), spaet(2026, 12, 20);
    const Fall faelle[] = {
        {spaet, QDateTimeEdit::YearSection, 1, spaet},
        {{2026, 12, 17}, QDateTimeEdit::YearSection, 1, spaet},
        {{2026, 3, 10}, QDateTimeEdit::MonthSection, 1, {2026, 4, 10}},
        {{2026, 12, 17}, QDateTimeEdit::MonthSection, 1, spaet},
        {spaet, QDateTimeEdit::DaySection, 1, spaet},
        {{2026, 12, 19}, QDateTimeEdit::DaySection, 1, spaet},
        {{2026, 11, 25}, QDateTimeEdit::MonthSection, 1, spaet},
        {{2026, 12, 10}, QDateTimeEdit::DaySection, 10, spaet},
        {frueh, QDateTimeEdit::YearSection, -1, frueh},
        {{2026, 3, 5}, QDateTimeEdit::YearSection, -1, frueh},
        {frueh, QDateTimeEdit::DaySection, -1, frueh},
        {{2026, 3, 20}, QDateTimeEdit::MonthSection, -1, frueh},
        {{2026, 4, 1}, QDateTimeEdit::DaySection, -1, {2026, 3, 31}},
    };
    for (const Fall& f : faelle)
        pruefeSchritt(frueh, spaet, f.gezeigt, f.teil, [&](TavoPicker& p) { p.stepBy(f.schritte); }, f.ergebnis,
                      std::to_string(f.schritte) + " steps");
    // Without limits of its own a picker still never wraps at the end of the calendar it allows.
    TavoPicker offen;
    // Starts on the picker's own last date, where a year step has nowhere to go.
    offen.setDate(offen.maximumDate());
    offen.setCurrentSection(QDateTimeEdit::YearSection);
    offen.stepBy(1);
    EXPECT_EQ(offen.date(), offen.maximumDate());
}

// As the planner steps a picker: arrow keys and the wheel by one, Page Up or Down and Ctrl with
// the wheel by ten. Each rolls over into the next month or year and stops at either limit.
TEST(TavoPicker, EveryKindOfStepRollsOverAndStopsAtBothLimits)
{
    // The order matters for reading a failure, whose message shows the number of the kind: 0 is
    // Auf, 3 is BildAb, 7 is StrgRadZurueck.
    enum class Art { Auf, Ab, BildAuf, BildAb, Rad, RadZurueck, StrgRad, StrgRadZurueck };
    const auto tritt = [](TavoPicker& p, Art art) {
        const auto rad = [&p](int richtung, Qt::KeyboardModifiers mit) {
            // An angle of 120 is one notch of an ordinary wheel, positive when turned away from
            // the user. The event goes straight to the picker, so its window need not be shown.
            QWheelEvent e(QPointF(5, 5), p.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120 * richtung),
                          Qt::NoButton, mit, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&p, &e);
        };
        switch (art) {
        case Art::Auf: QTest::keyClick(&p, Qt::Key_Up); break;
        case Art::Ab: QTest::keyClick(&p, Qt::Key_Down); break;
        case Art::BildAuf: QTest::keyClick(&p, Qt::Key_PageUp); break;
        case Art::BildAb: QTest::keyClick(&p, Qt::Key_PageDown); break;
        case Art::Rad: rad(1, Qt::NoModifier); break;
        case Art::RadZurueck: rad(-1, Qt::NoModifier); break;
        case Art::StrgRad: rad(1, Qt::ControlModifier); break;
        case Art::StrgRadZurueck: rad(-1, Qt::ControlModifier); break;
        }
    };
    using D = QDateTimeEdit;
    // More than two years lie between the limits, so steps of ten months have room to roll over a
    // year: 15 November 2026 gives 15 September 2027. Near the ends they are cut off: 1 March 2026
    // less ten months would be 1 May 2025 and becomes 1 June.
    const QDate frueh(2025, 6, 1), spaet(2027, 12, 20);
    struct Fall {
        Art art;
        D::Section teil;
        QDate gezeigt, ergebnis;
    };
    // The first eight cases stay within the limits, the others overshoot. The narrowest is 31 May
    // 2026 less one year, which misses the first day by a single day and is still moved onto it.
    const Fall faelle[] = {
        {Art::BildAuf, D::DaySection, {2026, 1, 25}, {2026, 2, 4}},
        {Art::BildAuf, D::MonthSection, {2026, 11, 15}, {2027, 9, 15}},
        {Art::BildAb, D::DaySection, {2026, 2, 4}, {2026, 1, 25}},
        {Art::BildAb, D::MonthSection, {2027, 9, 15}, {2026, 11, 15}},
        {Art::StrgRad, D::DaySection, {2026, 1, 25}, {2026, 2, 4}},
        {Art::StrgRadZurueck, D::MonthSection, {2027, 2, 15}, {2026, 4, 15}},
        {Art::Auf, D::DaySection, {2026, 3, 31}, {2026, 4, 1}},
        {Art::Ab, D::DaySection, {2026, 3, 1}, {2026, 2, 28}},
        {Art::Rad, D::MonthSection, {2026, 12, 15}, {2027, 1, 15}},
        {Art::RadZurueck, D::MonthSection, {2026, 1, 15}, {2025, 12, 15}},
        // Past the last day.
        {Art::Auf, D::DaySection, spaet, spaet},
        {Art::Auf, D::YearSection, {2027, 1, 10}, spaet},
        {Art::BildAuf, D::DaySection, {2027, 12, 15}, spaet},
        {Art::BildAuf, D::MonthSection, {2027, 5, 31}, spaet},
        {Art::Rad, D::DaySection, spaet, spaet},
        {Art::StrgRad, D::DaySection, {2027, 12, 12}, spaet},
        {Art::StrgRad, D::YearSection, {2026, 12, 31}, spaet},
        // Past the first day.
        {Art::Ab, D::DaySection, frueh, frueh},
        {Art::Ab, D::MonthSection, {2025, 6, 15}, frueh},
        {Art::BildAb, D::DaySection, {2025, 6, 5}, frueh},
        {Art::BildAb, D::MonthSection, {2026, 3, 1}, frueh},
        {Art::RadZurueck, D::YearSection, {2026, 5, 31}, frueh},
        {Art::StrgRadZurueck, D::DaySection, {2025, 6, 8}, frueh},
        {Art::StrgRadZurueck, D::MonthSection, {2026, 1, 1}, frueh},
    };
    // Each case gets a picker of its own inside pruefeSchritt, so no date or section carries over
    // from the case before.
    for (const Fall& f : faelle)
        pruefeSchritt(frueh, spaet, f.gezeigt, f.teil, [&](TavoPicker& p) { tritt(p, f.art); }, f.ergebnis,
                      "step kind " + std::to_string(static_cast<int>(f.art)));
}

class KleineControlsTest : public MitEinstellungen {};

TEST_F(KleineControlsTest, GreyTextWhileDisabled)
{
    GrauTextField feld;
    feld.setEnabled(false);
    EXPECT_EQ(feld.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::gray));
    // Enabling has to bring back the application's text colour, not leave the grey behind.
    feld.setEnabled(true);
    EXPECT_EQ(feld.palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
}

// In both widgets the colour given for the text is painted behind it, while the text keeps the
// palette's own colour. The field does so in setTextColor; the cell takes the model's
// ForegroundRole and puts it into the background brush.
TEST_F(KleineControlsTest, TextColourShowsAsBackground)
{
    TavoTextField feld;
    const QColor text = feld.palette().color(QPalette::Text);
    feld.setTextColor(Qt::red);
    EXPECT_EQ(feld.palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(feld.palette().color(QPalette::Text), text);

    QStandardItemModel modell(1, 1);
    modell.setData(modell.index(0, 0), QColor(Qt::blue), Qt::ForegroundRole);
    EditTableView tabelle;
    tabelle.setModel(&modell);
    OffeneZelle zelle;
    QStyleOptionViewItem option;
    // The option names the table as its widget, since the text colour expected below is the one
    // from the table's palette.
    option.widget = &tabelle;
    zelle.initStyleOption(&option, modell.index(0, 0));
    EXPECT_EQ(option.backgroundBrush.color(), QColor(Qt::blue));
    EXPECT_EQ(option.palette.color(QPalette::Text), tabelle.palette().color(QPalette::Text));
}

TEST_F(KleineControlsTest, AScrollViewFollowsAnotherInOneDirection)
{
    auto inhalt = [] {
        auto* l = new QLabel;
        // The content is ten times as wide and high as the views, because a scroll bar cuts a
        // value to its range and 300 or 400 must be reachable.
        l->setFixedSize(2000, 2000);
        return l;
    };
    SynchroScrollView kopf, gitter;
    kopf.setWidget(inhalt());
    gitter.setWidget(inhalt());
    kopf.resize(200, 200);
    gitter.resize(200, 200);
    kopf.show();
    gitter.show();
    // The view that is called does the following and the argument leads: kopf moves with gitter.
    // Just the horizontal direction is linked, so kopf stays at 0 vertically when gitter scrolls
    // down.
    kopf.setSynchronizedScrollViewHorizontal(&gitter);
    gitter.horizontalScrollBar()->setValue(300);
    gitter.verticalScrollBar()->setValue(400);
    EXPECT_EQ(kopf.horizontalScrollBar()->value(), 300);
    EXPECT_EQ(kopf.verticalScrollBar()->value(), 0);

    // Both ways at once come to rest.
    gitter.setSynchronizedScrollViewHorizontal(&kopf);
    // Each view now follows the other. The circle ends because a scroll bar set to the value it
    // already has sends no further signal.
    kopf.horizontalScrollBar()->setValue(120);
    EXPECT_EQ(gitter.horizontalScrollBar()->value(), 120);

    // Ends just the following by kopf, which therefore stays at 120 while gitter moves to 10.
    kopf.stopSynchronizingHorizontal();
    gitter.horizontalScrollBar()->setValue(10);
    EXPECT_EQ(kopf.horizontalScrollBar()->value(), 120);
    // Null is allowed and means that no view is followed; nothing had been linked vertically
    // before.
    kopf.setSynchronizedScrollViewVertikal(nullptr);
    EXPECT_EQ(kopf.synchronizedScrollViewVertikal(), nullptr);
}

TEST_F(KleineControlsTest, LevelIndicatorStandsUpright)
{
    // The upright position has to come from the constructor, as nothing else is called on the
    // indicator.
    EXPECT_EQ(TavoLevelIndicator().orientation(), Qt::Vertical);
}

} // namespace
