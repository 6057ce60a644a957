#pragma once

#include <string>
#include <vector>

namespace store {

class Entity;
struct Property;

// How one concrete record kind lies in the document file: one table with a row per record,
// a column per attribute and per to-one relation stored on this side, and one join table per
// many-to-many relation stored on this side. Derived from the entity alone.
struct TableLayout {
    struct Join {
        int key;
        std::string table;
    };

    const Entity* entity = nullptr;
    std::string table;
    std::vector<int> columns; // property keys, in column order after "id"
    std::vector<Join> joins;

    static TableLayout of(const Entity& entity);
    // Which side of a relation pair is written to the file; the other is rebuilt on loading.
    static bool storedHere(const Property& property);

    std::string createSql() const;
    // The statements as SQLite keeps them in the schema, one each: the table with its columns in
    // the given order (a migrated file has its added columns last), a join table and its index.
    std::string tableSql(const std::vector<int>& columnKeys) const;
    static std::string joinSql(const Join& join);
    static std::string joinIndexSql(const Join& join);
    static std::string joinIndexName(const Join& join) { return join.table + "_a"; }
    std::string selectSql() const;
    std::string insertSql() const;
    std::string updateSql() const;
    std::string deleteSql() const;
    std::string columnName(int key) const;
    std::string columnType(int key) const;
};

} // namespace store
