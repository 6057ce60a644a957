/*
 * Holds attribute and to-one values in one variant and converts them to and from the C++ types
 * that records expose. Each ValueTraits specialization pairs a ValueType with toValue and
 * fromValue. fromValue tests the alternative before reading it, so an empty or differently typed
 * value gives false, zero, or a null or invalid object instead of an exception. The general
 * template is only declared, so using a type without a specialization does not compile.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace store {

// Value keeps a plain pointer to a record, so copying a Value neither copies nor owns the record.
class Record;

// The kinds of value an attribute can hold. Grids and tables are kept as byte arrays.
enum class ValueType { Bool, Int, Double, String, Date, DateTime, Bytes };

// One attribute or to-one value. std::monostate is "empty" (an optional field without value,
// or a to-one relation that points nowhere).
using Value = std::variant<std::monostate, bool, std::int64_t, double, QString, QDate, QDateTime,
                           QByteArray, Record*>;

// Conversion between the C++ type a record exposes and the stored Value.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr ValueType type = ValueType::Bool;
    static Value toValue(bool v) { return v; }
    static bool fromValue(const Value& v) { return std::holds_alternative<bool>(v) && std::get<bool>(v); }
};

template <>
struct ValueTraits<int> {
    static constexpr ValueType type = ValueType::Int;
    // Widened explicitly, so that int and std::int64_t share one alternative of the variant.
    static Value toValue(int v) { return std::int64_t{v}; }
    static int fromValue(const Value& v)
    {
        // The stored integer has 64 bits; the cast keeps the number only within the range of int.
        return std::holds_alternative<std::int64_t>(v) ? static_cast<int>(std::get<std::int64_t>(v)) : 0;
    }
};

template <>
struct ValueTraits<std::int64_t> {
    static constexpr ValueType type = ValueType::Int;
    static Value toValue(std::int64_t v) { return v; }
    static std::int64_t fromValue(const Value& v)
    {
        return std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : 0;
    }
};

template <>
struct ValueTraits<double> {
    static constexpr ValueType type = ValueType::Double;
    static Value toValue(double v) { return v; }
    static double fromValue(const Value& v) { return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0; }
};

template <>
struct ValueTraits<QString> {
    static constexpr ValueType type = ValueType::String;
    // Null, not length, decides: QString() becomes the empty value, while "" stays a string of its
    // own.
    static Value toValue(const QString& v) { return v.isNull() ? Value{} : Value{v}; }
    static QString fromValue(const Value& v)
    {
        return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString{};
    }
};

template <>
struct ValueTraits<QDate> {
    static constexpr ValueType type = ValueType::Date;
    // An impossible date such as 30 February is invalid and becomes the empty value.
    static Value toValue(const QDate& v) { return v.isValid() ? Value{v} : Value{}; }
    static QDate fromValue(const Value& v) { return std::holds_alternative<QDate>(v) ? std::get<QDate>(v) : QDate{}; }
};

template <>
struct ValueTraits<QDateTime> {
    static constexpr ValueType type = ValueType::DateTime;
    // Kept in UTC, so 14:00 at UTC+2 is held as 12:00 UTC. fromValue returns it in UTC too, not in
    // the zone it was given in.
    static Value toValue(const QDateTime& v) { return v.isValid() ? Value{v.toUTC()} : Value{}; }
    static QDateTime fromValue(const Value& v)
    {
        return std::holds_alternative<QDateTime>(v) ? std::get<QDateTime>(v) : QDateTime{};
    }
};

template <>
struct ValueTraits<QByteArray> {
    static constexpr ValueType type = ValueType::Bytes;
    // As with strings, a zero-length array that is not null stays a value.
    static Value toValue(const QByteArray& v) { return v.isNull() ? Value{} : Value{v}; }
    static QByteArray fromValue(const Value& v)
    {
        return std::holds_alternative<QByteArray>(v) ? std::get<QByteArray>(v) : QByteArray{};
    }
};

} // namespace store
