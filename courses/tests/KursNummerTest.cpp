/*
 * Checks how a list of courses travels as bytes: kodiere writes their ids for one document,
 * dekodiere gives the ids back only to that same document, and kurse looks them up in a school.
 * Refusal happens at decoding and concerns the payload as a whole, while ids that name no course
 * are dropped later, at the lookup.
 */
#include "KursNummer.h"

#include "Kursschule.h"

namespace {

using namespace kursnummer;

class KursNummerTest : public Kursschule {
protected:
    const QUuid dieses = QUuid::createUuid();
};

TEST_F(KursNummerTest, ReferencesOfThisDocumentComeBackInOrder)
{
    Kurs* k1 = kurs({}, {}, {});
    Kurs* k2 = kurs({}, {}, {});
    const QByteArray daten = kodiere(dieses, {k2, k1});
    const auto ids = dekodiere(daten, dieses);
    ASSERT_TRUE(ids);
    EXPECT_EQ(kurse(*schule, *ids), (std::vector<Kurs*>{k2, k1}));
}

TEST_F(KursNummerTest, AnyOtherPayloadIsRefusedWhole)
{
    Kurs* k = kurs({}, {}, {});
    const QByteArray gut = kodiere(dieses, {k});
    const QByteArray id = QByteArray::number(static_cast<qlonglong>(k->id()));
    // The head is the version line and the document's id, so the cases below can spoil the course
    // lines alone.
    const QByteArray kopf = "Tavo-Kursnummern 1\n" + dieses.toByteArray(QUuid::WithoutBraces) + "\n";
    for (const QByteArray& schlecht : {
             kodiere(QUuid::createUuid(), {k}),            // another document
             QByteArray("Tavo-Kursnummern 2\n") + gut.mid(gut.indexOf('\n') + 1), // another version
             gut.left(gut.size() - 1),                    // cut
             kopf,                                        // no course
             kopf + " " + id + "\n",                      // blanks
             kopf + "-" + id + "\n", kopf + "0\n", kopf + id + "x\n", kopf + "99999999999999999999\n",
             kopf + id + "\n\n",                          // an empty line
             QByteArray(), QByteArray("\x80\x03}q\x00.", 6), // empty, a binary archive
         })
        EXPECT_FALSE(dekodiere(schlecht, dieses)) << schlecht.toStdString();
}

TEST_F(KursNummerTest, IdsOfDeletedCoursesAndOtherRecordsAreSkipped)
{
    Kurs* k = kurs({}, {}, {});
    Kurs* weg = kurs({}, {}, {});
    Lehrer* l = lehrer("A");
    // Read before the removal, so that the lookup below can ask for a course that is gone.
    const std::int64_t wegId = weg->id();
    ctx.remove(weg);
    // The teacher's id, the removed course's id and an id without a record each vanish, and the
    // one real course still arrives.
    EXPECT_EQ(kurse(*schule, {l->id(), wegId, k->id(), 1'000'000'000}), std::vector<Kurs*>{k});
}

} // namespace
