/*
 * Checks the data model as a whole. One test asks the model which record kinds and properties
 * exist, fills two records of each kind through fillEveryField, saves the context to a temporary
 * file, opens it again and compares the dumps of both. The other builds a small graph by hand and
 * removes a teacher and a course, to tell links that are cleared from records that go along.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "DocumentFile.h"
#include "GraphDump.h"
#include "Records.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using store::Context;

namespace {

// A value of the attribute's type that differs from its default and from the other records'.
store::Value sample(store::ValueType type, int n)
{
    switch (type) {
    case store::ValueType::Bool: return n % 2 == 0;
    case store::ValueType::Int: return std::int64_t{1000 + n};
    case store::ValueType::Double: return 0.25 + n;
    case store::ValueType::String: return QStringLiteral("Wert %1 äöü").arg(n);
    case store::ValueType::Date: return QDate(2026, 1, 1).addDays(n);
    case store::ValueType::DateTime: return QDateTime(QDate(2026, 1, 1), QTime(8, n % 60), Qt::UTC);
    case store::ValueType::Bytes: return QByteArray(112, static_cast<char>(n));
    }
    return {};
}

// A relation may target a base kind without records of its own, so this takes the first concrete
// kind that counts as the target. The caller needs a non-null result, so each relation's target
// must have a concrete kind.
const store::Entity* concreteKindOf(const store::Model& model, const store::Entity& target)
{
    for (const store::Entity* e : model.concreteEntities())
        if (e->isKindOf(target))
            return e;
    return nullptr;
}

// Two records of every kind, every attribute set and every relation used.
void fillEveryField(Context& ctx)
{
    const store::Model& model = ctx.model();
    Context::Action action(ctx, "Alles");
    std::vector<store::Record*> records;
    // Inserting comes before filling, so a relation can point to a kind that appears later in the
    // list and the candidates are not empty.
    for (int copy = 0; copy < 2; ++copy)
        for (const store::Entity* e : model.concreteEntities())
            records.push_back(ctx.insert(*e));
    int n = 0;
    for (store::Record* r : records) {
        const store::Entity& e = r->entity();
        for (int key = 0; key < e.propertyCount(); ++key) {
            const store::Property& p = e.property(key);
            ++n;
            if (!p.isRelation()) {
                store::Value v = sample(p.type, n);
                // A number must lie in the range that opening accepts.
                const auto [min, max] = model.range(e, key);
                // With a range of 1 to 5 and n = 7, 1007 lies outside and becomes 1 + 7 % 5 = 3.
                if (auto* i = std::get_if<std::int64_t>(&v); i && (*i < min || *i > max))
                    *i = min + n % (max - min + 1);
                r->setValue(key, v);
                continue;
            }
            const auto& candidates = ctx.all(*concreteKindOf(model, p.targetEntity()));
            store::Record* other = candidates[static_cast<std::size_t>(n) % candidates.size()];
            if (p.kind == store::PropertyKind::ToOne)
                r->setValue(key, other);
            else
                r->link(key, other);
        }
    }
}

TEST(Datenmodell, EveryRecordKindAndFieldSurvivesSaveAndReopen)
{
    Context ctx(datenmodell());
    fillEveryField(ctx);
    QTemporaryDir dir;
    const QString path = dir.filePath("schule.tavo");
    store::DocumentFile::saveAs(path, ctx);

    auto loaded = store::DocumentFile::open(path, datenmodell());
    EXPECT_EQ(graphDump(*loaded.context), graphDump(ctx));
    // Two empty dumps would match as well; the two records, one per copy, show that data really
    // came back from the file.
    EXPECT_EQ(loaded.context->all(Vertretung::entity()).size(), 2u);
}

TEST(Datenmodell, DeletingFollowsTheDeleteRules)
{
    Context ctx(datenmodell());
    Context::Action action(ctx, "Aufbau");
    auto* schule = ctx.insert<Schule>();
    auto* lehrer = ctx.insert<Lehrer>();
    auto* kurs = ctx.insert<Kurs>();
    auto* setzung = ctx.insert<Setzung>();
    auto* vertretung = ctx.insert<Vertretung>();
    auto* stunde = ctx.insert<Stunde>();
    lehrer->setSchule(schule);
    kurs->setSchule(schule);
    kurs->link(Kurs::Key::lehrer, lehrer);
    // The teacher hangs on the course twice, in the list and as the displayed one, so his removal
    // has to clear both.
    kurs->setAngezeigterLehrer(lehrer);
    stunde->setKurs(kurs);
    setzung->setKurs(kurs);
    vertretung->setSetzung(setzung);
    vertretung->setLehrer(lehrer);

    ctx.remove(lehrer); // a teacher leaves his courses and substitutions
    EXPECT_TRUE(kurs->lehrer().empty());
    EXPECT_EQ(kurs->angezeigterLehrer(), nullptr);
    EXPECT_EQ(vertretung->lehrer(), nullptr);
    EXPECT_TRUE(vertretung->isLive());

    ctx.remove(kurs); // a course takes its lessons, their substitutions and its numbers along
    // The removed records can still be asked whether they are live. The substitution is reached
    // through setzung, not from the course directly.
    EXPECT_FALSE(setzung->isLive());
    EXPECT_FALSE(vertretung->isLive());
    EXPECT_FALSE(stunde->isLive());
    EXPECT_TRUE(schule->kurse().empty());
}

} // namespace
