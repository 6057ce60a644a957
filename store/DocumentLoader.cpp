/*
 * Fills a fresh Context from the tables of an open document, in passes that must keep their order.
 * The tables come first: each row becomes a record with its plain values, while its links to other
 * records wait in links_ as bare ids. Once every table is read, those ids are turned into pointers
 * on both sides of the relation, and the join tables then fill the to-many sets. Wrong data or a
 * database failure ends the load with a FileError and leaves the context half filled, so the
 * caller has to discard it.
 */
#include "DocumentLoader.h"

#include "Context.h"
#include "Database.h"
#include "DocumentFile.h"
#include "TableLayout.h"

#include <algorithm>

namespace store {

// Worked out once per table, so that reading a row needs no rule lookup.
struct DocumentLoader::Column {
    int key;
    int index; // in the select
    const FieldRule* rule;
};

DocumentLoader::DocumentLoader(Database& db, Context& context, const QString& path)
    : db_(db), context_(context), path_(path)
{
}

// Never returns, so the code after a check may rely on it having passed.
void DocumentLoader::damaged(const QString& detail) const
{
    throw FileError::damaged(path_, detail);
}

void DocumentLoader::load()
{
    std::vector<TableLayout> layouts;
    for (const Entity* entity : context_.model().concreteEntities())
        layouts.push_back(TableLayout::of(*entity));
    try {
        // Sized once: growing the id map row by row costs more than counting the rows. Where the
        // ids lie close together, as in every file this program writes, links are looked up by
        // position, which is quicker than the map.
        std::int64_t rows = 0;
        std::int64_t largest = 0;
        for (const auto& layout : layouts) {
            rows += db_.queryInt("SELECT count(*) FROM " + Database::quoted(layout.table));
            largest = std::max(largest, db_.queryInt("SELECT max(id) FROM " + Database::quoted(layout.table)));
        }
        context_.byId_.reserve(static_cast<std::size_t>(rows));
        // Ids 1 to 3 give four slots, with slot 0 unused. One very large id among few rows fails
        // this test, so it cannot force a huge vector; dense_ then stays empty, which tells find
        // to use the map.
        if (largest <= denseFactor * rows + denseSlack)
            dense_.resize(static_cast<std::size_t>(largest) + 1);
        for (const auto& layout : layouts)
            readTable(layout);
        resolveLinks();
        for (const auto& layout : layouts)
            for (const auto& join : layout.joins)
                readJoin(layout, join.key, join.table);
    } catch (const DatabaseError& e) {
        damaged(e.description());
    }
}

void DocumentLoader::readTable(const TableLayout& layout)
{
    const Entity& entity = *layout.entity;
    std::vector<Column> columns;
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const int key = layout.columns[i];
        // Column 0 of the select is the id, so the first layout column is read at index 1.
        columns.push_back({key, static_cast<int>(i) + 1, &context_.model().rule(entity, key)});
    }
    Statement select = db_.prepare(layout.selectSql());
    while (select.step()) {
        const std::int64_t id = select.integer(0);
        if (id <= 0 || id > maxId)
            damaged(QStringLiteral("ungültige Nummer %1 in der Tabelle „%2“").arg(id).arg(QLatin1String(entity.name())));
        // The id map spans all tables, so this also catches an id used in two different tables,
        // which neither table could notice alone.
        if (context_.byId_.count(id))
            damaged(QStringLiteral("doppelte Nummer %1 in der Tabelle „%2“").arg(id).arg(QLatin1String(entity.name())));
        Record* record = context_.adopt(entity.instantiate(), id);
        if (static_cast<std::uint64_t>(id) < dense_.size())
            dense_[static_cast<std::size_t>(id)] = record;
        for (const Column& column : columns)
            readValue(record, select, column);
        context_.registerRecord(record);
        // The next save of this record is then an update or a deletion, not an insert.
        record->persisted_ = true;
    }
}

void DocumentLoader::readValue(Record* record, const Statement& select, const Column& column)
{
    const Property& p = *column.rule->property;
    if (p.isRelation()) {
        // Nothing means a value that is no integer and is refused; an empty value means NULL and
        // queues no link.
        const std::optional<Value> link = select.read(column.index, ValueType::Int);
        if (!link)
            damaged(QStringLiteral("ungültiger Verweis %1").arg(column.rule->where()));
        if (const auto* id = std::get_if<std::int64_t>(&*link))
            links_.push_back({record, column.key, *id});
        return;
    }
    std::optional<Value> value = select.read(column.index, p.type);
    if (!value)
        damaged(QStringLiteral("ein Eintrag der falschen Art %1").arg(column.rule->where()));
    if (QString why = column.rule->problem(*value); !why.isEmpty())
        damaged(why);
    record->values_[column.key] = std::move(*value);
}

Record* DocumentLoader::find(std::int64_t id) const
{
    if (dense_.empty())
        return context_.byId(id);
    return id >= 0 && static_cast<std::uint64_t>(id) < dense_.size() ? dense_[static_cast<std::size_t>(id)] : nullptr;
}

Record* DocumentLoader::target(Record* record, int key, std::int64_t id) const
{
    Record* target = find(id);
    // An id without a record arrives here as a null pointer, and the rule judges it like any other
    // target.
    if (QString why = context_.model().rule(record->entity(), key).problem(Value{target}); !why.isEmpty())
        damaged(why);
    return target;
}

void DocumentLoader::resolveLinks()
{
    for (const PendingLink& link : links_) {
        Record* other = target(link.record, link.key, link.target);
        link.record->values_[link.key] = other;
        const int inverse = link.record->entity().property(link.key).inverse;
        const Property& back = other->entity().property(inverse);
        if (back.kind == PropertyKind::ToMany) {
            other->sets_[back.setSlot].insert(link.record);
        } else {
            // A to-one inverse has room for one record: if 5 and 6 both link to 9, the link read
            // second finds the place taken and the file is refused.
            if (other->toOne(inverse))
                damaged(QStringLiteral("doppelt vergebener Verweis %1")
                        .arg(context_.model().rule(other->entity(), inverse).where()));
            other->values_[inverse] = link.record;
        }
    }
    links_.clear();
}

void DocumentLoader::readJoin(const TableLayout& layout, int key, const std::string& table)
{
    const Property& p = layout.entity->property(key);
    Statement select = db_.prepare("SELECT a, b FROM " + Database::quoted(table));
    while (select.step()) {
        Record* owner = find(select.integer(0));
        // Ids are shared by all tables, so an id that exists may still belong to a record of
        // another entity.
        if (!owner || &owner->entity() != layout.entity)
            damaged(QStringLiteral("Verweis auf einen fehlenden Datensatz in der Tabelle „%1“")
                        .arg(QString::fromStdString(table)));
        Record* other = target(owner, key, select.integer(1));
        owner->sets_[p.setSlot].insert(other);
        // The join table holds a pair once, so the inverse set is filled from the same row.
        other->sets_[other->entity().property(p.inverse).setSlot].insert(owner);
    }
}

} // namespace store
