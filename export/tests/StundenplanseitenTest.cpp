/*
 * Writes the timetable site of a small school as linked HTML pages and checks content, encoding
 * and the way the files reach the folder. The content tests export and then read pages back, down
 * to a run through a real browser. The others watch the writing itself: pages are first laid as
 * drafts, synced once and then renamed, with the index last, and a failed run leaves no new page.
 * Most tests go through the fixture's exportiere; the sync test drives schritt, schliesse and
 * fehler itself to look in between.
 */
#include "ChildProcess.h"
#include "Exportschule.h"
#include "FolderEvents.h"

#include "Planseitenoptionen.h"
#include "Stundenplanseiten.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// The options live in the fixture, so a test sets mitCSS or codierung before it calls exportiere,
// and they still hold for a second call in the same test.
class Stundenplanseiten_ : public Exportschule {
protected:
    Planseitenoptionen o;

    // Returns the error text of the run, empty on success. School name and mitInfos are set again
    // on each call, so a test cannot change these two beforehand.
    QString exportiere(const QString& ziel)
    {
        o.schulName = QStringLiteral("Gymnasium <Am See>");
        o.mitInfos = true;
        return Stundenplanseiten::exportiere(*schule, o, ziel, still);
    }
};

TEST_F(Stundenplanseiten_, WritesEveryPageWithNavigationAndLinksOnlyPagesThatExist)
{
    ASSERT_EQ(exportiere(ordner.path()), QString());
    const QString seite = lies(QStringLiteral("lpl0.html"));
    EXPECT_TRUE(seite.startsWith(QStringLiteral("<html>\n<head>\n<title>Lehrerplan MUE Müller</title>\n"
                                              "<meta charset=\"UTF-8\">\n")));
    // The pages form a ring. Teacher 0 is the first of three, so its back link leads to the last,
    // lpl2, and that page's forward link returns to lpl0.
    EXPECT_TRUE(seite.contains(QStringLiteral("<a href=\"lpl2.html\"><--</a>\n<a href=\"le.html\">zurück</a>\n"
                                            "<a href=\"lpl1.html\">--></a>\n")));
    EXPECT_TRUE(lies(QStringLiteral("lpl2.html")).contains(QStringLiteral("<a href=\"lpl0.html\">--></a>")));
    EXPECT_TRUE(seite.endsWith(QStringLiteral("</body>\n</html>")));
    // One line per class of the course, each with subject and room.
    EXPECT_TRUE(seite.contains(QStringLiteral("<a href=\"kpl1.html\">5a</a> <a href=\"fa1.html\">MA</a> "
                                            "<a href=\"rpl1.html\">R1</a> \n<br><a href=\"kpl2.html\">a/b</a> ")));
    // The single coupling links to itself both ways.
    EXPECT_TRUE(lies(QStringLiteral("ko1.html")).contains(QStringLiteral("<a href=\"ko1.html\"><--</a>")));
    // Every link of every page leads to a file in the folder.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // Targets are taken just as they stand in the attribute and looked up relative to the folder,
    // the way a browser resolves them.
    for (const QString& datei : QDir(ordner.path()).entryList({QStringLiteral("*.html")})) {
        for (auto it = href.globalMatch(lies(datei)); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            // The style sheet is the one target that may be missing, because this run does not ask
            // for its copy.
            EXPECT_TRUE(ziel == QLatin1String("kavelo.css") || QFile::exists(ordner.filePath(ziel)))
                << datei.toStdString() << " -> " << ziel.toStdString();
            // All pages lie side by side, so a slash in a target would lead out of the folder or
            // into a subfolder.
            EXPECT_FALSE(ziel.contains(QLatin1Char('/'))) << ziel.toStdString();
        }
    }
}

TEST_F(Stundenplanseiten_, EscapesEveryTextOfTheRecords)
{
    ASSERT_EQ(exportiere(ordner.path()), QString());
    const QString le = lies(QStringLiteral("le.html"));
    EXPECT_TRUE(le.contains(QStringLiteral("<a href=\"lpl1.html\">&lt;b&gt;X&amp;&quot;Y</a>")));
    EXPECT_TRUE(le.contains(QStringLiteral("<a href=\"lpl2.html\">../x</a>")));
    EXPECT_TRUE(le.contains(QStringLiteral("<h3>Gymnasium &lt;Am See&gt;</h3>")));
    // The check for the raw tag would also pass if the course info were missing altogether; the
    // next one proves that the text is there in escaped form.
    EXPECT_FALSE(lies(QStringLiteral("kpl1.html")).contains(QStringLiteral("<script>")));
    EXPECT_TRUE(lies(QStringLiteral("kpl1.html")).contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    // No page is named after what a planner typed.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("../x.html"))));
}

TEST_F(Stundenplanseiten_, ListsFiveToARowAndCopiesTheStyleSheetOnlyWhenAsked)
{
    // Numbers 2 to 6 add five subjects to the school's own MA. That is one more than a row of five
    // holds, hence a second row.
    aktion([&] {
        for (int nr = 2; nr <= 6; ++nr)
            neu<Fach>(QStringLiteral("F%1").arg(nr), nr);
    });
    ASSERT_EQ(exportiere(ordner.path()), QString());
    const QString fa = lies(QStringLiteral("fa.html"));
    EXPECT_EQ(fa.count(QStringLiteral("<tr>")), 2);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("kavelo.css"))));
    // The second export goes into the folder already filled by the first, so it also has to
    // replace existing pages.
    o.mitCSS = true;
    o.codierung = 1;
    ASSERT_EQ(exportiere(ordner.path()), QString());
    QFile css(ordner.filePath(QStringLiteral("kavelo.css")));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_TRUE(css.readAll().startsWith("\xFF\xFE"));
    QFile index(ordner.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray daten = index.readAll();
    // Skips the two bytes of the mark and counts in 16-bit units: 202 bytes would give (202 - 2) /
    // 2 = 100. The cast takes the units in the machine's own byte order, so this holds on
    // little-endian machines.
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(daten.constData() + 2), (daten.size() - 2) / 2)
                    .contains(QStringLiteral("<meta charset=\"UTF-16\">")));
}

TEST_F(Stundenplanseiten_, KeepsCharactersWindows1252LacksAsReferences)
{
    // Windows-1252 has the euro sign, as byte 0x80, but not the first letter. That one is U+0141,
    // decimal 321, and must come out as a numeric reference.
    aktion([&] { le0->setInfo(QStringLiteral("Łukasz €")); });
    o.codierung = 2;
    ASSERT_EQ(exportiere(ordner.path()), QString());
    QFile f(ordner.filePath(QStringLiteral("lpl0.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("&#321;ukasz \x80"));
}

TEST_F(Stundenplanseiten_, AFailedWriteStopsTheRunBeforeTheIndexAndIsTold)
{
    // A folder in the way of a page: that page cannot be written.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("kl.html")));
    const QString fehler = exportiere(ordner.path());
    EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht geschrieben werden"))) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("lpl0.html")))) << "no page of a failed run goes in place";
    // Hidden files are counted too, because drafts may have dot names. The folder kl.html is not a
    // file and so does not disturb the count.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
    // A missing target folder is reported and not created.
    EXPECT_TRUE(exportiere(ordner.filePath(QStringLiteral("fehlt"))).contains(QStringLiteral("gibt es nicht")));
}

// Every page waits for the disk once: when the one sync runs, all pages are written beside their
// names and none has taken its name; a sync that fails puts none in place and leaves no file.
TEST_F(Stundenplanseiten_, OneSyncBeforeAnyPageTakesItsName)
{
    // An old page under one of the site's names shows whether a run has replaced it or left it
    // alone.
    const QString alt = ordner.filePath(QStringLiteral("lpl0.html"));
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    const auto seiten = [&] { return QDir(ordner.path()).entryList(QDir::Files); };
    // Counts everything except visible plain files, so a hidden draft is caught as well as a draft
    // folder.
    const auto entwuerfe = [&] {
        return QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() - seiten().size();
    };
    // The failing round comes first: it must leave the folder as it found it, and the second round
    // relies on that.
    for (const bool gelingt : {false, true}) {
        int syncs = 0;
        qsizetype entwuerfeBeimSync = 0;
        // The function handed over takes the place of the disk sync. Its return value decides
        // whether the pages may take their names.
        Stundenplanseiten lauf(*schule, o, ordner.path(), [&](int, const auto& namen) {
            ++syncs;
            entwuerfeBeimSync = qsizetype(namen.size());
            // At the moment of the sync only the old page is visible.
            EXPECT_EQ(seiten(), QStringList{QStringLiteral("lpl0.html")});
            return gelingt;
        });
        // Each step lays a part of the site. The loop ends when nothing is left to lay, and up to
        // then no page has taken its name.
        while (lauf.schritt(still)) {
        }
        EXPECT_EQ(syncs, 0) << "nothing synced while pages are laid";
        // The sync and the renaming both happen in here, so its result tells whether the site is
        // in place.
        EXPECT_EQ(lauf.schliesse(), gelingt);
        const QString fehler = lauf.fehler();
        EXPECT_EQ(syncs, 1);
        EXPECT_EQ(entwuerfe(), 0);
        if (!gelingt) {
            EXPECT_TRUE(fehler.contains(QStringLiteral("nicht auf die Platte geschrieben"))) << fehler.toStdString();
            EXPECT_EQ(seiten(), QStringList{QStringLiteral("lpl0.html")});
            EXPECT_EQ(lies(QStringLiteral("lpl0.html")), QStringLiteral("alt"));
            continue;
        }
        EXPECT_EQ(fehler, QString());
        // Each draft has become one page. The old lpl0.html does not add to the count, since a new
        // page took over its name.
        EXPECT_EQ(seiten().size(), entwuerfeBeimSync);
        EXPECT_TRUE(lies(QStringLiteral("lpl0.html")).startsWith(QStringLiteral("<html>")));
        EXPECT_TRUE(seiten().contains(QStringLiteral("index.html")));
    }
}

// A browser that follows the index while the site is written finds every page and the style sheet
// it links: the index is the last name to change.
TEST_F(Stundenplanseiten_, TheIndexIsTheLastNameToChange)
{
    o.mitCSS = true;
    // Has to watch before the export starts, or the renames would be missed.
    FolderEvents ereignisse(ordner.path());
    ASSERT_EQ(exportiere(ordner.path()), QString());
    ereignisse.read();
    // An assertion that ends the test, because back() below needs a list that is not empty.
    ASSERT_TRUE(ereignisse.movedIn.contains(QStringLiteral("kavelo.css")));
    EXPECT_EQ(ereignisse.movedIn.back(), QStringLiteral("index.html"));
}

// Every page is written whole before any takes its name, yet a site of any size needs no more
// open files than the usual limit allows: here several hundred pages under a limit of 64.
TEST_F(Stundenplanseiten_, ASiteOfSeveralHundredPagesIsWrittenUnderALowOpenFileLimit)
{
    // Numbers 3 to 402 add 400 teachers to the three of the school, which makes the 403 plan pages
    // counted below.
    aktion([&] {
        for (int nr = 3; nr < 403; ++nr)
            neu<Lehrer>(QStringLiteral("L%1").arg(nr), nr);
    });
    // The limit applies to a whole process, and a lowered hard limit cannot be raised again
    // without privileges. Setting it in a child keeps it away from the other tests.
    const int code = inChild([&] {
        const rlimit grenze{64, 64};
        // A failed expectation in the child would not reach the parent's test result, so the
        // outcome travels as the exit code.
        return ::setrlimit(RLIMIT_NOFILE, &grenze) == 0 && exportiere(ordner.path()).isEmpty() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    const QStringList alle = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(alle.filter(QStringLiteral("lpl")).size(), 403);
    EXPECT_TRUE(alle.contains(QStringLiteral("index.html")));
    EXPECT_EQ(alle.filter(QRegularExpression(QStringLiteral("^\\."))), QStringList()) << "no draft is left";
}

// A web folder others may write into: a link under the name of a page is followed nowhere, and
// the run stops with the link named.
TEST_F(Stundenplanseiten_, ALinkInTheFolderStopsTheRunAndIsFollowedNowhere)
{
    // Holds a file that could be overwritten through one link and a free name that could be
    // created through the other.
    QTemporaryDir draussen;
    const QString fremd = draussen.filePath(QStringLiteral("fremd.html"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fremd");
    f.close();
    const QString neu = draussen.filePath(QStringLiteral("neu.html"));
    const QString link = ordner.filePath(QStringLiteral("lpl0.html"));
    ASSERT_TRUE(QFile::link(fremd, link));
    ASSERT_TRUE(QFile::link(neu, ordner.filePath(QStringLiteral("index.html"))));
    // Both links are in place, but the run stops at the page, which comes before the index.
    QString fehler = exportiere(ordner.path());
    EXPECT_TRUE(fehler.contains(QStringLiteral("„%1“ konnte nicht").arg(QDir::toNativeSeparators(link)))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("Verknüpfung")));
    // With this link gone the run gets as far as the index, whose link has no existing target and
    // must be refused all the same.
    ASSERT_TRUE(QFile::remove(link));
    fehler = exportiere(ordner.path());
    EXPECT_TRUE(fehler.contains(QStringLiteral("index.html“ konnte nicht"))) << fehler.toStdString();
    QFile wieder(fremd);
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), "fremd");
    EXPECT_FALSE(QFile::exists(neu));
    // Only fremd.html may be there, with no hidden file beside it.
    EXPECT_EQ(QDir(draussen.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The pages as a browser reads them.
TEST_F(Stundenplanseiten_, ChromiumShowsTheIndexAndATeachersPlan)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    ASSERT_EQ(exportiere(ordner.path()), QString());
    // Returns the document as the browser writes it out after parsing, so the checks see what it
    // understood and not the bytes of the file.
    const auto dom = [&](const QString& datei) {
        QProcess p;
        // Without the sandbox chromium also starts for root, as in many containers. The separate
        // profile keeps the user's own out of the test.
        p.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                           QStringLiteral("--user-data-dir=") + ordner.filePath(QStringLiteral(".chromium")),
                           QStringLiteral("--dump-dom"), QStringLiteral("file://") + ordner.filePath(datei)});
        // Ends the wait after a minute. The output is then incomplete or empty, and the checks for
        // expected text fail instead of the test hanging.
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString index = dom(QStringLiteral("index.html"));
    EXPECT_TRUE(index.contains(QStringLiteral("Planinformationssystem")));
    EXPECT_TRUE(index.contains(QStringLiteral("<a href=\"ra.html\">Räume</a>")));
    const QString plan = dom(QStringLiteral("lpl0.html"));
    EXPECT_TRUE(plan.contains(QStringLiteral("Lehrerplan MUE Müller")));
    EXPECT_TRUE(plan.contains(QStringLiteral("<a href=\"kpl1.html\">5a</a>")));
    // The course info stays text: the browser built no script element from it.
    EXPECT_FALSE(plan.contains(QStringLiteral("<script>alert")));
    // The browser writes plain text back in escaped form but would write a script element as a
    // tag, so this form proves that it read text.
    EXPECT_TRUE(plan.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
}

} // namespace
