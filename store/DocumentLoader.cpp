#include "DocumentLoader.h"

#include "Context.h"
#include "Database.h"
#include "DocumentFile.h"
#include "TableLayout.h"

#include <cmath>

namespace store {

namespace {
QString where(const Entity& entity, const Property& p)
{
    return QStringLiteral("im Feld „%1“ der Tabelle „%2“").arg(QLatin1String(p.name), QLatin1String(entity.name()));
}
} // namespace

struct DocumentLoader::Column {
    int key;
    int index; // in the select
    const Property* property;
    std::int64_t min;
    std::int64_t max;
};

DocumentLoader::DocumentLoader(Database& db, Context& context, const QString& path)
    : db_(db), context_(context), path_(path)
{
}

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
        const auto [min, max] = context_.model().range(entity, key);
        columns.push_back({key, static_cast<int>(i) + 1, &entity.property(key), min, max});
    }
    Statement select = db_.prepare(layout.selectSql());
    while (select.step()) {
        const std::int64_t id = select.integer(0);
        if (id <= 0 || id > maxId)
            damaged(QStringLiteral("ungültige Nummer %1 in der Tabelle „%2“").arg(id).arg(QLatin1String(entity.name())));
        if (context_.byId_.count(id))
            damaged(QStringLiteral("doppelte Nummer %1 in der Tabelle „%2“").arg(id).arg(QLatin1String(entity.name())));
        Record* record = context_.adopt(entity.instantiate(), id);
        for (const Column& column : columns)
            readValue(record, select, column);
        context_.registerRecord(record);
        record->persisted_ = true;
    }
}

void DocumentLoader::readValue(Record* record, const Statement& select, const Column& column)
{
    const Property& p = *column.property;
    const bool empty = select.isNull(column.index);
    if (p.isRelation()) {
        if (empty)
            return;
        if (!select.holds(column.index, ValueType::Int))
            damaged(QStringLiteral("ungültiger Verweis %1").arg(where(record->entity(), p)));
        links_.push_back({record, column.key, select.integer(column.index)});
        return;
    }
    if (!empty && !select.holds(column.index, p.type))
        damaged(QStringLiteral("ein Eintrag der falschen Art %1").arg(where(record->entity(), p)));
    if (p.type == ValueType::Int) {
        // An empty number reads as 0, and must be a valid one as well.
        const std::int64_t number = empty ? 0 : select.integer(column.index);
        if (number < column.min || number > column.max)
            damaged(QStringLiteral("ungültiger Wert %1 %2 (erlaubt: %3 bis %4)")
                        .arg(number)
                        .arg(where(record->entity(), p))
                        .arg(column.min)
                        .arg(column.max));
    }
    Value value = empty ? Value{} : select.value(column.index, p.type);
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d))
        damaged(QStringLiteral("ungültige Zahl %1").arg(where(record->entity(), p)));
    record->values_[column.key] = std::move(value);
}

Record* DocumentLoader::target(Record* record, int key, std::int64_t id) const
{
    const Property& p = record->entity().property(key);
    Record* target = context_.byId(id);
    if (!target || !target->entity().isKindOf(p.targetEntity()))
        damaged(QStringLiteral("Verweis auf einen fehlenden Datensatz %1").arg(where(record->entity(), p)));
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
            if (other->toOne(inverse))
                damaged(QStringLiteral("doppelt vergebener Verweis %1").arg(where(other->entity(), back)));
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
        Record* owner = context_.byId(select.integer(0));
        if (!owner || &owner->entity() != layout.entity)
            damaged(QStringLiteral("Verweis auf einen fehlenden Datensatz in der Tabelle „%1“")
                        .arg(QString::fromStdString(table)));
        Record* other = target(owner, key, select.integer(1));
        owner->sets_[p.setSlot].insert(other);
        other->sets_[other->entity().property(p.inverse).setSlot].insert(owner);
    }
}

} // namespace store
