#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace store {

class Context;
class Database;
class Record;
class Statement;
struct TableLayout;

// Reads every record of a checked document file into an empty context, without journalling.
// Every row is checked as it is read: ids positive, bounded and unique, every value and link by
// its field's rule (FieldRule), which the save and the imports hold to as well.
class DocumentLoader {
public:
    // Ids above this are refused: the next new record's id must still be a valid one.
    static constexpr std::int64_t maxId = std::int64_t{1} << 62;

    DocumentLoader(Database& db, Context& context, const QString& path);
    void load(); // throws FileError for a damaged file

private:
    struct PendingLink {
        Record* record;
        int key;
        std::int64_t target;
    };
    struct Column;

    void readTable(const TableLayout& layout);
    void readValue(Record* record, const Statement& select, const Column& column);
    void readJoin(const TableLayout& layout, int key, const std::string& table);
    void resolveLinks();
    Record* find(std::int64_t id) const;
    Record* target(Record* record, int key, std::int64_t id) const;
    [[noreturn]] void damaged(const QString& detail) const;

    Database& db_;
    Context& context_;
    QString path_;
    std::vector<PendingLink> links_;
    // Records by id while the ids are no more than a few times the rows; empty otherwise.
    std::vector<Record*> dense_;
    static constexpr std::int64_t denseFactor = 4;
    static constexpr std::int64_t denseSlack = 1024;
};

} // namespace store
