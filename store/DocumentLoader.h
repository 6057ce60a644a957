#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace store {

class Context;
class Database;
class Record;
struct TableLayout;

// Reads every record of a checked document file into an empty context, without journalling.
class DocumentLoader {
public:
    DocumentLoader(Database& db, Context& context, const QString& path);
    void load(); // throws FileError for a damaged file

private:
    struct PendingLink {
        Record* record;
        int key;
        std::int64_t target;
    };

    void readTable(const TableLayout& layout);
    void readJoin(const TableLayout& layout, int key, const std::string& table);
    void resolveLinks();
    Record* target(Record* record, int key, std::int64_t id) const;
    [[noreturn]] void damaged(const QString& detail) const;

    Database& db_;
    Context& context_;
    QString path_;
    std::vector<PendingLink> links_;
};

} // namespace store
