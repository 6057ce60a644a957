/*
 * Exports the substitution plan of one Monday from a small school and checks what ends up on disk.
 * SetUp adds a substitution and an absence on that day and fills an order with the day, the target
 * folder and a remark. The tests then adjust the order, run the export and look at the returned
 * error, folder and file list or read the pages back. Most expectations are literal HTML fragments
 * including their line breaks, so a change of markup in the exporter has to be followed here.
 */
#include "Exportschule.h"

#include "HtmlVertretungsplan.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// What SetUp does not fill keeps its default in the order. A test that leaves mitTagesordner alone
// therefore finds vp.html directly in the folder.
class HtmlVertretungsplan_ : public Exportschule {
protected:
    // The neighbouring days in the link tests follow from this date: Friday 27 February before it
    // and Tuesday 3 March after it.
    const QDate tag{2026, 3, 2}; // a Monday
    Vertretung* v = nullptr;
    HtmlVertretungsplan::Auftrag auftrag;

    void SetUp() override
    {
        // Has to run first, because the action below uses records and the folder of the base.
        Exportschule::SetUp();
        aktion([&] {
            v = Vertretung::erzeuge(schule, montag2, tag);
            v->setLehrer(le2);
            // The angle brackets and the ampersand let the escaping test tell escaped text from
            // raw text.
            v->setKlassenInfo(QStringLiteral("Buch <S. 5> & Heft"));
            Fehl* f = neu<Fehl>();
            f->setPlanelement(le0);
            f->setDatum(tag);
            f->setGrund(QStringLiteral("krank"));
        });
        auftrag.tag = tag;
        auftrag.ordner = ordner.path();
        auftrag.bemerkung = QStringLiteral("<i>Heute</i> Wandertag");
        auftrag.konfiguration.fehlLe = true;
    }
};

TEST_F(HtmlVertretungsplan_, WritesTheDayFolderWithEveryPageItsIndexLinks)
{
    auftrag.seiten.mitTagesordner = true;
    auftrag.seiten.gemeinsam = 1;
    const HtmlVertretungsplan::Ergebnis e = HtmlVertretungsplan::exportiere(*schule, auftrag, still);
    ASSERT_EQ(e.fehler, QString());
    // Day and month carry no leading zero: 2 March 2026 gives Vertretung-2-3-2026.
    EXPECT_EQ(QDir(e.ordner).dirName(), QStringLiteral("Vertretung-2-3-2026"));
    EXPECT_EQ(e.dateien, QStringList({QStringLiteral("vp.html"), QStringLiteral("er.html"), QStringLiteral("index.html")}));
    QFile index(QDir(e.ordner).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"er.html\">Ersatzraumplan</a>")));
    // The link back skips the weekend, from Monday 2 March to Friday 27 February.
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"../Vertretung-27-2-2026/index.html\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"../Vertretung-3-3-2026/index.html\">")));
    QFile er(QDir(e.ordner).filePath(QStringLiteral("er.html")));
    ASSERT_TRUE(er.open(QIODevice::ReadOnly));
    // The page is written even with nothing to list, since the index links to it.
    EXPECT_TRUE(er.readAll().contains("Es sind keine Ersatzraumdaten vorhanden."));
}

// The index's neighbouring school days follow the holidays its window hands over, not the stored ones.
TEST_F(HtmlVertretungsplan_, TheIndexLinksPastTheHolidaysItIsHanded)
{
    // Stored as a holiday but not named by the function below, so the index must still link to
    // this Thursday.
    gespeicherteFerien(QDate(2026, 2, 26));
    auftrag.seiten.mitTagesordner = true;
    // With Friday 27 February and Tuesday 3 March taken out, the links move on to Thursday 26
    // February and Wednesday 4 March.
    auftrag.istFerien = [](const QDate& d) { return d == QDate(2026, 2, 27) || d == QDate(2026, 3, 3); };
    const HtmlVertretungsplan::Ergebnis e = HtmlVertretungsplan::exportiere(*schule, auftrag, still);
    ASSERT_EQ(e.fehler, QString());
    QFile index(QDir(e.ordner).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"../Vertretung-26-2-2026/index.html\">"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"../Vertretung-4-3-2026/index.html\">"))) << text.toStdString();
}

TEST_F(HtmlVertretungsplan_, ListsTheRowsPerClassWithEveryTextEscaped)
{
    ASSERT_EQ(HtmlVertretungsplan::exportiere(*schule, auftrag, still).fehler, QString());
    const QString vp = lies(QStringLiteral("vp.html"));
    // Listed under each of the course's classes, showing that class.
    EXPECT_EQ(vp.count(QStringLiteral("<div class=\"Drei\">==></div>")), 2);
    // A slash has no special meaning in HTML text, so a/b here and ../x further down appear
    // unchanged.
    EXPECT_TRUE(vp.contains(QStringLiteral("<div class=\"Titel\">\na/b</div>")));
    EXPECT_TRUE(vp.contains(QStringLiteral("Buch &lt;S. 5&gt; &amp; Heft")));
    EXPECT_TRUE(vp.contains(QStringLiteral("&lt;i&gt;Heute&lt;/i&gt; Wandertag<hr>")));
    EXPECT_TRUE(vp.contains(QStringLiteral("fehlende Lehrer\n<table>")));
    EXPECT_TRUE(vp.contains(QStringLiteral("<h3>Vertretungsplan für Montag, 2. März 2026</h3>")));
    EXPECT_TRUE(vp.contains(QStringLiteral("<div class=\"Vier\">../x")));
    // Without a day folder no index is written.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
}

TEST_F(HtmlVertretungsplan_, TheScrollScriptGetsOnlyNumbers)
{
    auftrag.seiten.automatisch = true;
    auftrag.seiten.millisekunden = 40;
    auftrag.seiten.pixel = 2;
    auftrag.seiten.minuten = 5;
    auftrag.seiten.leerzeilen = 3;
    ASSERT_EQ(HtmlVertretungsplan::exportiere(*schule, auftrag, still).fehler, QString());
    const QString vp = lies(QStringLiteral("vp.html"));
    // The reload time is handed over in minutes and written in milliseconds: 5 * 60 * 1000 =
    // 300000.
    EXPECT_TRUE(vp.contains(QStringLiteral("var pause = 40, schritt = 2, neuLaden = 300000;")));
    EXPECT_TRUE(vp.contains(QStringLiteral("<body onLoad=start()>\n<br>\n<br>\n<h3>")));
    EXPECT_FALSE(vp.contains(QLatin1Char('@')));
}

TEST_F(HtmlVertretungsplan_, ADayFolderThatCannotBeMadeStopsTheExport)
{
    auftrag.seiten.mitTagesordner = true;
    // A plain file under the folder's name blocks its creation for every user, whereas missing
    // write permission would not stop root.
    QFile sperre(ordner.filePath(HtmlVertretungsplan::tagesordner(tag)));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const HtmlVertretungsplan::Ergebnis e = HtmlVertretungsplan::exportiere(*schule, auftrag, still);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("Tagesordner"))) << e.fehler.toStdString();
    EXPECT_TRUE(e.dateien.isEmpty());
}

// A link planted under the name of the day folder or of a page takes no page out of the folder.
TEST_F(HtmlVertretungsplan_, ALinkInTheFolderTakesNoPageOutOfIt)
{
    // Stands for any place outside the export folder and must still be empty at the end.
    QTemporaryDir draussen;
    auftrag.seiten.mitTagesordner = true;
    const QString tagesordner = ordner.filePath(HtmlVertretungsplan::tagesordner(tag));
    ASSERT_TRUE(QFile::link(draussen.path(), tagesordner));
    // This link leads to an existing folder, so pages written through it would arrive there
    // without any error of the file system.
    HtmlVertretungsplan::Ergebnis e = HtmlVertretungsplan::exportiere(*schule, auftrag, still);
    EXPECT_TRUE(e.fehler.contains(QDir::toNativeSeparators(tagesordner))) << e.fehler.toStdString();
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("Verknüpfung")));
    ASSERT_TRUE(QFile::remove(tagesordner));
    // The target does not exist. QFile::exists follows links and reports false here, so only a
    // look at the link itself can notice it.
    ASSERT_TRUE(QFile::link(draussen.filePath(QStringLiteral("weg")), tagesordner));
    EXPECT_TRUE(HtmlVertretungsplan::exportiere(*schule, auftrag, still).fehler.contains(QStringLiteral("Verknüpfung")))
        << "a dangling link as well";
    // Now the page is the link instead of the folder. Its target does not exist either, so opening
    // it for writing would create the file outside.
    auftrag.seiten.mitTagesordner = false;
    ASSERT_TRUE(QFile::link(draussen.filePath(QStringLiteral("vp.html")), ordner.filePath(QStringLiteral("vp.html"))));
    e = HtmlVertretungsplan::exportiere(*schule, auftrag, still);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("vp.html“ konnte nicht"))) << e.fehler.toStdString();
    EXPECT_TRUE(e.dateien.isEmpty());
    // Hidden and system entries count as well, so that a stray draft outside would also be
    // noticed.
    EXPECT_TRUE(QDir(draussen.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

} // namespace
