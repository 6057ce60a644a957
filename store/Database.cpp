#include "Database.h"

#include "Record.h"

#include <sqlite3.h>

#include <utility>

namespace store {

namespace {
[[noreturn]] void fail(sqlite3* db, int code)
{
    throw DatabaseError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void check(sqlite3* db, int code)
{
    if (code != SQLITE_OK)
        fail(db, code);
}

int storageClass(ValueType type)
{
    switch (type) {
    case ValueType::Bool:
    case ValueType::Int:
    case ValueType::Date:
    case ValueType::DateTime: return SQLITE_INTEGER;
    case ValueType::Double: return SQLITE_FLOAT;
    case ValueType::String: return SQLITE_TEXT;
    case ValueType::Bytes: return SQLITE_BLOB;
    }
    return SQLITE_NULL;
}
} // namespace

QString DatabaseError::description() const
{
    switch (code_ & 0xff) {
    case SQLITE_CORRUPT: return QStringLiteral("der Inhalt der Datei ist zerstört");
    case SQLITE_NOTADB: return QStringLiteral("die Datei ist keine lesbare Datenbank");
    case SQLITE_CANTOPEN: return QStringLiteral("die Datei lässt sich nicht öffnen");
    case SQLITE_PERM:
    case SQLITE_READONLY: return QStringLiteral("die Datei darf nicht geschrieben werden");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("ein anderes Programm sperrt die Datei gerade");
    case SQLITE_IOERR: return QStringLiteral("ein Lese- oder Schreibfehler des Datenträgers");
    case SQLITE_FULL: return QStringLiteral("der Datenträger ist voll");
    case SQLITE_NOMEM: return QStringLiteral("der Arbeitsspeicher reicht nicht");
    case SQLITE_TOOBIG: return QStringLiteral("ein Eintrag ist zu groß");
    case SQLITE_MISMATCH: return QStringLiteral("ein Eintrag hat die falsche Art");
    case SQLITE_CONSTRAINT: return QStringLiteral("eine Regel der Datei verbietet die Änderung");
    case SQLITE_ERROR: return QStringLiteral("die Datei ist nicht so aufgebaut wie erwartet");
    default: return QStringLiteral("Datenbankfehler %1").arg(code_);
    }
}

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db)
{
    check(db_, sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(int index, std::int64_t value)
{
    check(db_, sqlite3_bind_int64(stmt_, index, value));
}

void Statement::bind(int index, const Value& value)
{
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (auto b = std::get_if<bool>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *b ? 1 : 0);
    } else if (auto i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (auto d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else if (auto s = std::get_if<QString>(&value)) {
        const QByteArray utf8 = s->toUtf8();
        rc = sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (auto date = std::get_if<QDate>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, date->toJulianDay());
    } else if (auto time = std::get_if<QDateTime>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, time->toMSecsSinceEpoch());
    } else if (auto bytes = std::get_if<QByteArray>(&value)) {
        rc = sqlite3_bind_blob(stmt_, index, bytes->constData(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    } else if (auto record = std::get_if<Record*>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, (*record)->id());
    }
    check(db_, rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(stmt_);
    fail(db_, rc);
}

void Statement::run()
{
    step();
    reset();
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool Statement::holds(int column, ValueType type) const
{
    const int actual = sqlite3_column_type(stmt_, column);
    return actual == storageClass(type) || (type == ValueType::Double && actual == SQLITE_INTEGER);
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

Value Statement::value(int column, ValueType type) const
{
    std::optional<Value> result = read(column, type);
    if (!result)
        throw DatabaseError(SQLITE_MISMATCH, std::string("unexpected value in column ") +
                                                 sqlite3_column_name(stmt_, column));
    return std::move(*result);
}

std::optional<Value> Statement::read(int column, ValueType type) const
{
    const int actual = sqlite3_column_type(stmt_, column);
    if (actual == SQLITE_NULL)
        return Value{};
    // An integer in a REAL column is a number all the same.
    if (actual != storageClass(type) && !(type == ValueType::Double && actual == SQLITE_INTEGER))
        return std::nullopt;
    switch (type) {
    case ValueType::Bool: return Value{sqlite3_column_int64(stmt_, column) != 0};
    case ValueType::Int: return Value{static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column))};
    case ValueType::Double: return Value{sqlite3_column_double(stmt_, column)};
    case ValueType::String:
        return Value{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                       sqlite3_column_bytes(stmt_, column))};
    case ValueType::Date: return Value{QDate::fromJulianDay(sqlite3_column_int64(stmt_, column))};
    case ValueType::DateTime:
        return Value{QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(stmt_, column), Qt::UTC)};
    case ValueType::Bytes:
        return Value{QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                sqlite3_column_bytes(stmt_, column))};
    }
    return Value{};
}

// ---------------------------------------------------------------- Database

Database::Database(const QString& path, Mode mode)
{
    // One connection is used by one thread at a time: SQLite need not lock around every call.
    const int flags = SQLITE_OPEN_NOMUTEX | (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                                                    : SQLITE_OPEN_READWRITE |
                                                                          (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0));
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(rc, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Database::exec(const std::string& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DatabaseError(rc, message);
    }
}

std::int64_t Database::queryInt(const std::string& sql)
{
    Statement s = prepare(sql);
    return s.step() ? s.integer(0) : 0;
}

bool Database::hasTable(const std::string& name)
{
    Statement s = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    s.bind(1, Value{QString::fromStdString(name)});
    return s.step();
}

std::vector<std::string> Database::columns(const std::string& table)
{
    std::vector<std::string> result;
    Statement s = prepare("SELECT name FROM pragma_table_info(?)");
    s.bind(1, Value{QString::fromStdString(table)});
    while (s.step())
        result.push_back(std::get<QString>(s.value(0, ValueType::String)).toStdString());
    return result;
}

std::string Database::quoted(const std::string& identifier)
{
    std::string result = "\"";
    for (char c : identifier) {
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + "\"";
}

} // namespace store
