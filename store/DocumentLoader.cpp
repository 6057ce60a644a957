#include "DocumentLoader.h"

#include "Context.h"
#include "Database.h"
#include "DocumentFile.h"
#include "TableLayout.h"

namespace store {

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
        damaged(QString::fromStdString(e.what()));
    }
}

void DocumentLoader::readTable(const TableLayout& layout)
{
    const Entity& entity = *layout.entity;
    Statement select = db_.prepare(layout.selectSql());
    while (select.step()) {
        const std::int64_t id = select.integer(0);
        if (id <= 0 || (static_cast<std::size_t>(id) < context_.byId_.size() && context_.byId_[id]))
            damaged(QStringLiteral("doppelte Nummer %1 in %2").arg(id).arg(entity.name()));
        Record* record = context_.byId_[context_.adopt(entity.instantiate(), id)].get();
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const int key = layout.columns[i];
            const int column = static_cast<int>(i) + 1;
            const Property& p = entity.property(key);
            if (!p.isRelation())
                record->values_[key] = select.value(column, p.type);
            else if (!select.isNull(column))
                links_.push_back({record, key, select.integer(column)});
        }
        context_.registerRecord(record);
        record->persisted_ = true;
    }
}

Record* DocumentLoader::target(Record* record, int key, std::int64_t id) const
{
    const Property& p = record->entity().property(key);
    Record* target = context_.byId(id);
    if (!target || !target->entity().isKindOf(p.targetEntity()))
        damaged(QStringLiteral("%1.%2 verweist auf einen fehlenden Datensatz").arg(record->entity().name(), p.name));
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
                damaged(QStringLiteral("%1.%2 ist doppelt vergeben").arg(other->entity().name(), back.name));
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
            damaged(QStringLiteral("%1 verweist auf einen fehlenden Datensatz").arg(QString::fromStdString(table)));
        Record* other = target(owner, key, select.integer(1));
        owner->sets_[p.setSlot].insert(other);
        other->sets_[other->entity().property(p.inverse).setSlot].insert(owner);
    }
}

} // namespace store
