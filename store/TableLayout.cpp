/*
 * Derives from an entity which of its properties become columns and which become join tables, and
 * builds the SQL text for those tables. TableLayout::of asks storedHere once per property and
 * keeps the keys in the entity's order. The select, insert and update builders walk that same
 * list, so values are read and bound by position in step with `columns`. Only text is produced
 * here: row values stay as ? marks for the caller to bind.
 */
#include "TableLayout.h"

#include "Database.h"
#include "Entity.h"

#include <cstring>
#include <stdexcept>

namespace store {

// The two sides of a pair must get opposite answers, or the relation would be written twice or not
// at all.
bool TableLayout::storedHere(const Property& property)
{
    if (!property.isRelation())
        return true;
    const Property& inverse = property.inverseProperty();
    if (property.kind == PropertyKind::ToOne && inverse.kind == PropertyKind::ToMany)
        return true;
    if (property.kind == PropertyKind::ToMany && inverse.kind == PropertyKind::ToOne)
        return false;
    // Both sides are of the same kind here, so the name that sorts first in byte order is stored:
    // of "left" and "right", "left" is. Equal names give no order, hence the throw.
    const int order = std::strcmp(property.name, inverse.name);
    if (order == 0)
        throw std::logic_error(std::string("relation pair with one name: ") + property.name);
    return order < 0;
}

TableLayout TableLayout::of(const Entity& entity)
{
    TableLayout layout;
    layout.entity = &entity;
    layout.table = entity.name();
    for (int key = 0; key < entity.propertyCount(); ++key) {
        const Property& p = entity.property(key);
        if (!storedHere(p))
            continue;
        // A to-many property that gets here is many-to-many, since storedHere turned down those
        // with a to-one inverse. Property "p" of table "T" gets the join table "T_p".
        if (p.kind == PropertyKind::ToMany)
            layout.joins.push_back({key, layout.table + "_" + p.name});
        else
            layout.columns.push_back(key);
    }
    return layout;
}

std::string TableLayout::columnName(int key) const
{
    return Database::quoted(entity->property(key).name);
}

std::string TableLayout::columnType(int key) const
{
    const Property& p = entity->property(key);
    if (p.isRelation())
        return "INTEGER";
    switch (p.type) {
    case ValueType::Double: return "REAL";
    case ValueType::String: return "TEXT";
    case ValueType::Bytes: return "BLOB";
    // Bool, Int, Date and DateTime share this affinity.
    default: return "INTEGER";
    }
}

std::string TableLayout::createSql() const
{
    std::string sql = tableSql(columns) + ";\n";
    for (const Join& join : joins)
        sql += joinSql(join) + ";\n" + joinIndexSql(join) + ";\n";
    return sql;
}

std::string TableLayout::tableSql(const std::vector<int>& columnKeys) const
{
    std::string sql = "CREATE TABLE " + Database::quoted(table) + " (id INTEGER PRIMARY KEY";
    for (int key : columnKeys)
        sql += ", " + columnName(key) + " " + columnType(key);
    return sql + ")";
}

std::string TableLayout::joinSql(const Join& join)
{
    return "CREATE TABLE " + Database::quoted(join.table) + " (a INTEGER NOT NULL, b INTEGER NOT NULL)";
}

std::string TableLayout::joinIndexSql(const Join& join)
{
    return "CREATE INDEX " + Database::quoted(joinIndexName(join)) + " ON " + Database::quoted(join.table) + " (a)";
}

// The id is result column 0, so columns[i] is read at i + 1.
std::string TableLayout::selectSql() const
{
    std::string sql = "SELECT id";
    for (int key : columns)
        sql += ", " + columnName(key);
    return sql + " FROM " + Database::quoted(table);
}

// The id is bound first: in SQLite's count from 1, columns[i] is parameter i + 2.
std::string TableLayout::insertSql() const
{
    std::string names = "id", marks = "?";
    for (int key : columns) {
        names += ", " + columnName(key);
        marks += ", ?";
    }
    return "INSERT INTO " + Database::quoted(table) + " (" + names + ") VALUES (" + marks + ")";
}

// Unlike in insertSql the id is bound last: columns[i] is parameter i + 1 and the id is
// columns.size() + 1.
std::string TableLayout::updateSql() const
{
    std::string sql = "UPDATE " + Database::quoted(table) + " SET ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + columnName(columns[i]) + " = ?";
    return sql + " WHERE id = ?";
}

std::string TableLayout::deleteSql() const
{
    return "DELETE FROM " + Database::quoted(table) + " WHERE id = ?";
}

} // namespace store
