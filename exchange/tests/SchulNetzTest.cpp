/*
 * Checks both directions of the semicolon-separated text: SchulNetzImport adds courses, and the
 * teachers, classes and subjects they name, to an existing school, and SchulNetzExport writes
 * lessons out as lines. The fixture prepares what the import draws on: three plan versions with
 * templates for target load and blocked periods, five teachers and a standard subject. The
 * expected numbers and counts in the tests follow from this setup, so a change there changes them
 * too.
 */
#include "Austauschschule.h"

#include "SchulNetzFormat.h"
#include "SchulNetzLeser.h"

namespace {

// A line of 34 fields with the given fields set.
QByteArray zeile(std::map<int, QByteArray> felder, const QByteArray& ende = "\r\n")
{
    // Starts with empty fields and fills in the given ones; the keys count from 0, so 33 is the
    // last field.
    QList<QByteArray> alle(SchulNetzLeser::feldZahl);
    for (const auto& [nr, text] : felder)
        alle[nr] = text;
    return alle.join(';') + ende;
}

class SchulNetzTest : public Austauschschule {
protected:
    void SetUp() override
    {
        Austauschschule::SetUp();
        aktion([&] {
            schule->setMaximaleWochen(3);
            // The teachers take the numbers 0 to 4, so the next new one is expected to get 5.
            for (int i = 0; i < 5; ++i)
                neu<Lehrer>(QStringLiteral("L%1").arg(i), i);
            for (int w = 1; w <= 3; ++w) {
                auto* soll = ctx->insert<Stunde>();
                soll->setWoche(w);
                soll->setWert(25);
                soll->setLehrerSollSchule(schule);
                auto* sp = ctx->insert<Sperrung>();
                sp->setWoche(w);
                // The grid must have its full size before a single cell can be set in it; the mark
                // at day 1, period 1 lets a test recognise the template at a new teacher.
                sp->setWert(QByteArray(112, 0));
                sp->setzeWert(1, 1, 1);
                sp->setGrunddatenSchule(schule);
            }
            neu<Fach>(QStringLiteral("Sport"), 0)->setIstStandard(true);
        });
    }

    std::optional<Austauschfehler> importiere(const QByteArray& text)
    {
        return SchulNetzImport().importiere(text, *schule, still);
    }

    // Sorted by number, which is the order of the lines they came from, so the tests can address a
    // course by its index.
    std::vector<Kurs*> kurse() const
    {
        std::vector<Kurs*> k = schule->kurse().toVector();
        std::sort(k.begin(), k.end(), [](const Kurs* a, const Kurs* b) { return a->nr() < b->nr(); });
        return k;
    }
};

TEST(SchulNetzLeserTest, WeeklyLessonsAreTheLeadingInteger)
{
    // Reading stops at the first character that is no digit, after leading blanks and a sign;
    // without digits the result is 0, and a number too large ends at 32767.
    const std::pair<const char*, int> faelle[] = {{"3", 3},   {"3,5", 3}, {"abc", 0},        {"", 0},
                                                  {"  -2x", -2}, {"+4", 4}, {"99999999999", 32767}};
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(SchulNetzLeser::stunden(QString::fromLatin1(text)), wert) << text;
}

TEST_F(SchulNetzTest, EachLineOf34FieldsBecomesACourse)
{
    // Four lines are usable: two with CR LF, one with a lone LF and the last without any line end.
    // The line of two fields and the empty one are passed over.
    QByteArray text = zeile({{1, "2"}, {4, "5a"}, {5, "NEU"}, {6, "M"}, {17, "Mathe"}, {33, "Gr\xFC" "n"}});
    text += zeile({{1, "1"}, {5, "NEU"}, {6, "M"}});
    text += zeile({{33, "nur"}}, "\n");
    text += "zu;kurz\r\n\r\n";
    text += zeile({{5, "neu"}}, "");
    ASSERT_FALSE(importiere(text));

    const std::vector<Kurs*> k = kurse();
    ASSERT_EQ(k.size(), 4u);
    Lehrer* neu = mitKuerzel<Lehrer>(QStringLiteral("NEU"));
    ASSERT_NE(neu, nullptr);
    // Five teachers exist already; NEU and neu make seven.
    EXPECT_EQ(neu->nr(), 5);
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("neu"))->nr(), 6) << "abbreviations are told apart by case";
    EXPECT_EQ(schule->lehrer().size(), 7u) << "the second line finds the teacher the first created";
    EXPECT_EQ(k[0]->info(), QStringLiteral("Mathe #Grün")) << "the CR is no part of the last field";
    EXPECT_EQ(k[0]->klassen().toVector().front()->kuerzel(), QStringLiteral("5a"));
    EXPECT_EQ(k[0]->fach()->kuerzel(), QStringLiteral("M"));
    EXPECT_EQ(k[0]->angezeigterLehrer(), neu);
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(k[0]->stundeInWoche(w)->wert(), 2);
    // Fields 17 and 33 are joined by a blank and a hash sign, which stay even when field 17 is
    // empty.
    EXPECT_EQ(k[2]->info(), QStringLiteral(" #nur"));
    EXPECT_TRUE(k[2]->lehrer().empty() && k[2]->klassen().empty() && !k[2]->fach());
    // A new teacher: the templates, the standard subjects and the line's subject.
    EXPECT_EQ(neu->faecher().size(), 2u);
    EXPECT_EQ(neu->sollStunden().size(), 3u);
    EXPECT_EQ(neu->sperrungInWoche(2)->wertAnTag(1, 1), 1);
    EXPECT_FALSE(ctx->canUndo());
}

TEST_F(SchulNetzTest, ExistingTeachersOnlyGainTheLinesSubjectAndLeadingBlanksCount)
{
    // L1 exists, so it gets De but not the standard subject Sport, hence one subject. The
    // abbreviation with a leading blank matches nobody and creates a teacher.
    ASSERT_FALSE(importiere(zeile({{5, "L1"}, {6, "De"}}) + zeile({{5, " L1"}})));
    EXPECT_EQ(mitKuerzel<Lehrer>(QStringLiteral("L1"))->faecher().size(), 1u);
    EXPECT_NE(mitKuerzel<Lehrer>(QStringLiteral(" L1")), nullptr);
}

TEST_F(SchulNetzTest, AFileWithoutAUsableLineIsToldAndChangesNothing)
{
    const auto revision = ctx->revision();
    // Neither the heading with its three fields nor the rest behind it has 34 fields.
    const auto fehler = importiere("Kurs;Klasse;Lehrer\r\n\xFF\x00\x01");
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->text.startsWith(QStringLiteral("Die Datei enthält keine Zeile mit 34")));
    EXPECT_EQ(ctx->revision(), revision);
}

TEST_F(SchulNetzTest, TheExportWritesOneLinePerLessonAndClass)
{
    aktion([&] {
        // 5a is linked first but has the higher number; the export must order the classes by
        // number and write 5b before 5a.
        auto* a = neu<Klasse>(QStringLiteral("5a"), 3);
        auto* b = neu<Klasse>(QStringLiteral("5b"), 1);
        // The separator inside the abbreviation has to come out as a blank, or the line would gain
        // a field.
        auto* l = neu<Lehrer>(QStringLiteral("A;B"), 9);
        auto* f = neu<Fach>(QStringLiteral("M"), 1);
        auto* r = neu<Raum>(QStringLiteral("R1"));
        auto* k = neu<Kurs>();
        k->setNr(7);
        k->link(Kurs::Key::klassen, a);
        k->link(Kurs::Key::klassen, b);
        k->link(Kurs::Key::lehrer, l);
        k->setFach(f);
        for (const int woche : {1, 2}) {
            auto* s = neu<Setzung>();
            s->setWoche(woche);
            s->setTag(2);
            s->setStunde(3);
            s->setRaum(woche == 1 ? r : nullptr);
            s->setKurs(k);
        }
        // A lesson without a class still gets one line with empty fields, while course 9, which
        // has no lesson, gets none.
        auto* ohne = neu<Kurs>();
        ohne->setNr(8);
        neu<Setzung>()->setKurs(ohne);
        neu<Kurs>()->setNr(9);
    });
    EXPECT_EQ(SchulNetzExport::text(*schule), QStringLiteral("7;5b;A B;M;R1;2;3;\n7;5a;A B;M;R1;2;3;\n"
                                                             "7;5b;A B;M;;2;3;\n7;5a;A B;M;;2;3;\n"
                                                             "8;;;;;1;1;\n"));
    std::vector<QString> stufen;
    struct : Austauschfortschritt {
        std::vector<QString>* ziel;
        void stufe(const QString& t) override { ziel->push_back(t); }
        void stand(int, int) override {}
    } mitschrift;
    // Has to be set before the export runs, since stufe writes through this pointer.
    mitschrift.ziel = &stufen;
    const Exportdatei d = SchulNetzExport().exportiere(*schule, mitschrift);
    // Lessons are counted here, not lines: two of course 7 and one of course 8, though the text
    // has five lines.
    EXPECT_EQ(stufen, std::vector<QString>{QStringLiteral("3 Stunden werden exportiert.")});
    EXPECT_TRUE(d.fehlendeZeichen.isEmpty());
}

} // namespace
