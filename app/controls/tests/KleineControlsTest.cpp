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

namespace {

struct OffeneZelle : TavoTextFieldCell {
    using TavoTextFieldCell::initStyleOption;
};

TEST(Datumsschritt, SteppersRollOverIntoTheNeighbouringMonthOrYear)
{
    struct Fall {
        QDate gezeigt, vorschlag, ergebnis;
    };
    const Fall faelle[] = {
        {{2026, 3, 31}, {2026, 3, 1}, {2026, 4, 1}},
        {{2026, 3, 1}, {2026, 3, 31}, {2026, 2, 28}},
        {{2024, 3, 1}, {2024, 3, 31}, {2024, 2, 29}},
        {{2026, 2, 28}, {2026, 2, 1}, {2026, 3, 1}},
        {{2026, 1, 15}, {2026, 12, 15}, {2025, 12, 15}},
        {{2026, 12, 15}, {2026, 1, 15}, {2027, 1, 15}},
        {{2026, 3, 10}, {2026, 3, 11}, {2026, 3, 11}},   // an ordinary step
        {{2026, 3, 20}, {2026, 4, 19}, {2026, 4, 19}},   // 30 days, but into another month
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datumsschritt::pruefe(f.gezeigt, f.vorschlag), f.ergebnis) << f.gezeigt.toString().toStdString();
}

TEST(TavoPicker, DayAndMonthStepsLeaveTheMonthAndYear)
{
    TavoPicker picker;
    picker.setDate(QDate(2026, 3, 31));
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
    QObject::connect(&picker, &TavoPicker::editingFinished, [&] { ++aktionen; });
    picker.heuteAction();
    EXPECT_EQ(picker.date(), QDate::currentDate());
    EXPECT_EQ(aktionen, 1);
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
    for (const Fall& f : faelle) {
        TavoPicker picker;
        picker.setDateRange(frueh, spaet);
        picker.setDate(f.gezeigt);
        picker.setCurrentSection(f.teil);
        std::vector<QDate> gemeldet;
        QObject::connect(&picker, &QDateEdit::dateChanged, [&](const QDate& d) { gemeldet.push_back(d); });
        picker.stepBy(f.schritte);
        EXPECT_EQ(picker.date(), f.ergebnis) << f.gezeigt.toString(Qt::ISODate).toStdString() << " " << f.schritte
                                             << " gave " << picker.date().toString(Qt::ISODate).toStdString();
        for (const QDate& d : gemeldet)
            EXPECT_EQ(d, f.ergebnis) << "the window hears of no wrapped date in between: "
                                     << d.toString(Qt::ISODate).toStdString();
    }
    // Without limits of its own a picker still never wraps at the end of the calendar it allows.
    TavoPicker offen;
    offen.setDate(offen.maximumDate());
    offen.setCurrentSection(QDateTimeEdit::YearSection);
    offen.stepBy(1);
    EXPECT_EQ(offen.date(), offen.maximumDate());
}

class KleineControlsTest : public MitEinstellungen {};

TEST_F(KleineControlsTest, GreyTextWhileDisabled)
{
    GrauTextField feld;
    feld.setEnabled(false);
    EXPECT_EQ(feld.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::gray));
    feld.setEnabled(true);
    EXPECT_EQ(feld.palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
}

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
    option.widget = &tabelle;
    zelle.initStyleOption(&option, modell.index(0, 0));
    EXPECT_EQ(option.backgroundBrush.color(), QColor(Qt::blue));
    EXPECT_EQ(option.palette.color(QPalette::Text), tabelle.palette().color(QPalette::Text));
}

TEST_F(KleineControlsTest, AScrollViewFollowsAnotherInOneDirection)
{
    auto inhalt = [] {
        auto* l = new QLabel;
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
    kopf.setSynchronizedScrollViewHorizontal(&gitter);
    gitter.horizontalScrollBar()->setValue(300);
    gitter.verticalScrollBar()->setValue(400);
    EXPECT_EQ(kopf.horizontalScrollBar()->value(), 300);
    EXPECT_EQ(kopf.verticalScrollBar()->value(), 0);

    // Both ways at once come to rest.
    gitter.setSynchronizedScrollViewHorizontal(&kopf);
    kopf.horizontalScrollBar()->setValue(120);
    EXPECT_EQ(gitter.horizontalScrollBar()->value(), 120);

    kopf.stopSynchronizingHorizontal();
    gitter.horizontalScrollBar()->setValue(10);
    EXPECT_EQ(kopf.horizontalScrollBar()->value(), 120);
    kopf.setSynchronizedScrollViewVertikal(nullptr);
    EXPECT_EQ(kopf.synchronizedScrollViewVertikal(), nullptr);
}

TEST_F(KleineControlsTest, LevelIndicatorStandsUpright)
{
    EXPECT_EQ(TavoLevelIndicator().orientation(), Qt::Vertical);
}

} // namespace
