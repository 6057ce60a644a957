#include "Gebietsschema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// What a planner under the test's locale sees of December: the calendar's month and first weekday,
// a date field's long date, and a file dialog's date column; "" where it is German and the
// programs started from here get the environment as it came (`gesetzt`, with "C").
QString englischeDaten(const char* gesetzt)
{
    QStringList fehler;
    if (qgetenv(gesetzt) != "C" || qEnvironmentVariableIsSet("LC_TIME"))
        fehler << QStringLiteral("Umgebung verändert");
    QCalendarWidget kalender;
    kalender.setSelectedDate(QDate(2026, 12, 7));
    kalender.setFirstDayOfWeek(Qt::Monday);
    bool dezember = false;
    for (const QToolButton* knopf : kalender.findChildren<QToolButton*>())
        dezember = dezember || knopf->text() == QStringLiteral("Dezember");
    if (!dezember)
        fehler << QStringLiteral("Kalender ohne Dezember");
    const QAbstractItemModel* tage = kalender.findChild<QTableView*>()->model();
    const QString montag = tage->data(tage->index(0, 1)).toString();
    if (!montag.startsWith(QStringLiteral("Mo")) || montag.startsWith(QStringLiteral("Mon")))
        fehler << QStringLiteral("Kalenderkopf: ") + montag;

    QDateEdit feld(QDate(2026, 12, 7));
    feld.setDisplayFormat(QStringLiteral("dddd, d. MMMM yyyy"));
    if (feld.text() != QStringLiteral("Montag, 7. Dezember 2026"))
        fehler << QStringLiteral("Datumsfeld: ") + feld.text();

    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("plan.tavo")));
    datei.open(QIODevice::WriteOnly);
    const QDateTime zeit(QDate(2026, 12, 7), QTime(8, 15));
    datei.setFileTime(zeit, QFileDevice::FileModificationTime);
    datei.close();
    QFileDialog dialog(nullptr, QString(), ordner.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* modell = dialog.findChild<QFileSystemModel*>();
    const auto spalte = [&] { return modell->data(modell->index(datei.fileName(), 3)).toString(); };
    // The model reads the folder on a thread of its own.
    QDeadlineTimer frist(10000);
    while (spalte().isEmpty() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (spalte() != QLocale(QLocale::German, QLocale::Germany).toString(zeit, QLocale::ShortFormat))
        fehler << QStringLiteral("Dateidialog: ") + spalte();
    return fehler.join(QStringLiteral("; "));
}

// The program's start under LC_ALL=C and under LANG=C: run anew, since the application reads the
// environment's locale once, when it is made.
TEST(Gebietsschema, DatenSindDeutschUnterEinerCLocale)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QProcessEnvironment vorher = QProcessEnvironment::systemEnvironment();
    const char* const sprachvariablen[] = {"LC_ALL", "LANG", "LC_TIME", "LC_MESSAGES", "LANGUAGE"};
    for (const char* variable : {"LC_ALL", "LANG"}) {
        for (const char* v : sprachvariablen)
            qunsetenv(v);
        qputenv(variable, "C");
        EXPECT_EXIT(
            {
                const QString fehler = englischeDaten(variable);
                std::fputs(qPrintable(fehler), stderr);
                std::_Exit(fehler.isEmpty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << variable;
    }
    for (const char* v : sprachvariablen) {
        if (vorher.contains(QString::fromLatin1(v)))
            qputenv(v, vorher.value(QString::fromLatin1(v)).toLocal8Bit());
        else
            qunsetenv(v);
    }
}

} // namespace
