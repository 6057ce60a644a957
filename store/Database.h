#pragma once

#include "Value.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// A failure reported by SQLite, with its result code.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }
    // What went wrong, in German words for the user: SQLite's own text is English.
    QString description() const;

private:
    int code_;
};

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const Value& value); // 1-based; a record binds its id
    void bind(int index, std::int64_t value);
    bool step();  // true while a row is there
    void run();   // steps once, then resets
    void reset();

    bool isNull(int column) const;
    // Whether the column holds a value of the type's storage class (an integer also counts for a
    // REAL column); false for NULL.
    bool holds(int column, ValueType type) const;
    std::int64_t integer(int column) const;
    // Reads a column as the given type; throws DatabaseError on a value of another storage class.
    Value value(int column, ValueType type) const;
    // The same without throwing: nothing for a value of another storage class, an empty value for
    // NULL.
    std::optional<Value> read(int column, ValueType type) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// A connection to one SQLite file.
class Database {
public:
    enum class Mode { OpenExisting, ReadOnly, Create };

    Database(const QString& path, Mode mode);
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void exec(const std::string& sql);
    Statement prepare(const std::string& sql) { return Statement(db_, sql); }
    std::int64_t queryInt(const std::string& sql);
    bool hasTable(const std::string& name);
    std::vector<std::string> columns(const std::string& table);
    void close();

    static std::string quoted(const std::string& identifier);

private:
    sqlite3* db_ = nullptr;
};

} // namespace store
