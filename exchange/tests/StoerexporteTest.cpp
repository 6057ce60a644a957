/*
 * Exports the school full of awkward texts that Stoerschule builds and reads each text back with
 * liesWieGeschrieben, which splits it in two ways and expects the same fields from both. The
 * fields are then compared with the school's own values after alsFeld has changed them as the
 * export should.
 */
#include "Stoerschule.h"

#include "GpcExporte.h"
#include "NachNr.h"
#include "SchulNetzFormat.h"

namespace {

class Stoerexporte : public Stoerschule {
protected:
    static QString kuerzel(const Element* e) { return e ? alsFeld(e->kuerzel(), u';') : QString(); }
};

// The administration program's CSV: every line its eight fields, the last one empty, whichever
// reader splits it; the texts with the Parts' blanks and apostrophes.
TEST_F(Stoerexporte, SchoolAdministrationCsvReadsBackAsWritten)
{
    const std::vector<QStringList> saetze = liesWieGeschrieben(SchulNetzExport::text(*schule), u';', QStringLiteral("\n"));
    std::size_t zeilen = 0;
    // One line per lesson and class, but at least one per lesson when the course has no class.
    for (const Kurs* k : schule->kurse())
        zeilen += std::size_t(k->anzahlSetzungen()) * std::max<std::size_t>(1, k->klassen().size());
    ASSERT_EQ(saetze.size(), zeilen);
    for (const QStringList& f : saetze) {
        ASSERT_EQ(f.size(), 8);
        const Kurs* k = nullptr;
        for (const Kurs* c : schule->kurse())
            if (QString::number(c->nr()) == f[0])
                k = c;
        ASSERT_NE(k, nullptr) << f[0].toStdString();
        // A course without classes is written with an empty class field, so the empty text is the
        // one allowed value until real classes replace it.
        QStringList klassen{QString()};
        if (!k->klassen().empty())
            klassen.clear();
        for (const Klasse* c : nachNr(k->klassen()))
            klassen << kuerzel(c);
        EXPECT_TRUE(klassen.contains(f[1]));
        EXPECT_EQ(f[2], kuerzel(k->angezeigterLehrer()));
        EXPECT_EQ(f[3], kuerzel(k->fach()));
        EXPECT_EQ(f[7], QString());
    }
}

TEST_F(Stoerexporte, TheThreeCsvTextsForTheOtherProgramReadBackAsWritten)
{
    std::vector<QStringList> saetze =
        liesWieGeschrieben(GpcExporte::krankentage(*schule, montag, montag.addDays(6)), u';', QStringLiteral("\r\n"));
    // The heading comes first, so that index i means the same line in both lists.
    std::vector<std::pair<QString, QString>> erwartet{{QStringLiteral("Lehrkraftkürzel"), QStringLiteral("Krankheitskürzel")}};
    for (const Lehrer* l : nachNr(schule->lehrer())) {
        std::vector<const Fehl*> fehle(l->fehl().begin(), l->fehl().end());
        // By date, then by id, so that absences on one day have a fixed order.
        std::sort(fehle.begin(), fehle.end(), [](const Fehl* a, const Fehl* b) {
            return std::tuple(a->datum(), a->id()) < std::tuple(b->datum(), b->id());
        });
        for (const Fehl* f : fehle)
            erwartet.emplace_back(kuerzel(l), alsFeld(f->grund(), u';'));
    }
    ASSERT_EQ(saetze.size(), erwartet.size());
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        ASSERT_EQ(saetze[i].size(), 4) << i;
        EXPECT_EQ(saetze[i][0], erwartet[i].first) << i;
        EXPECT_EQ(saetze[i][3], erwartet[i].second) << i;
    }
    saetze = liesWieGeschrieben(GpcExporte::unterricht(*schule, montag, montag.addDays(6)), u';', QStringLiteral("\r\n"));
    const std::vector<Lehrer*> lehrer = nachNr(schule->lehrer());
    // One line per teacher, in order of number, after the heading.
    ASSERT_EQ(saetze.size(), lehrer.size() + 1);
    for (std::size_t i = 0; i < lehrer.size(); ++i) {
        ASSERT_EQ(saetze[i + 1].size(), 9);
        EXPECT_EQ(saetze[i + 1][0], kuerzel(lehrer[i]));
    }
    // With no day counted as a holiday, only the heading is left.
    const auto keineFerien = [](const QDate&) { return false; };
    EXPECT_EQ(liesWieGeschrieben(GpcExporte::ferien(*schule, montag, montag.addDays(6), keineFerien), u';',
                                 QStringLiteral("\r\n"))
                  .size(),
              1u);
}

} // namespace
