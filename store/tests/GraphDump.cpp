/*
 * Turns a context into text with one line per record, so that comparing two contexts means
 * comparing two strings. line() walks all properties of a record, and text() renders each single
 * value by its type. Links appear as ids such as #12 rather than by content, which keeps cycles
 * between records from recursing.
 */
#include "GraphDump.h"

#include "Context.h"

#include <QStringList>

#include <algorithm>

namespace {
QString text(const store::Value& value)
{
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            // Each kind of value looks different: an empty one is a bare -, while the text "-"
            // keeps its quotes.
            if constexpr (std::is_same_v<T, std::monostate>)
                return QStringLiteral("-");
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("ja") : QStringLiteral("nein");
            else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, QString>)
                return '"' + v + '"';
            else if constexpr (std::is_same_v<T, QDate> || std::is_same_v<T, QDateTime>)
                return v.toString(Qt::ISODateWithMs);
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QString::fromLatin1(v.toHex());
            else
                return QStringLiteral("#%1").arg(v->id());
        },
        value);
}

QString line(const store::Record& record)
{
    QStringList fields;
    const store::Entity& entity = record.entity();
    for (int key = 0; key < entity.propertyCount(); ++key) {
        const store::Property& p = entity.property(key);
        QString field = QString::fromLatin1(p.name) + '=';
        if (p.kind == store::PropertyKind::ToMany) {
            std::vector<std::int64_t> ids;
            for (const store::Record* other : record.toMany(key))
                ids.push_back(other->id());
            // The order within a to-many link carries no meaning here; sorting numbers rather than
            // text puts #9 before #10.
            std::sort(ids.begin(), ids.end());
            QStringList parts;
            for (auto id : ids)
                parts << QStringLiteral("#%1").arg(id);
            field += '{' + parts.join(',') + '}';
        } else {
            field += text(record.value(key));
        }
        fields << field;
    }
    return QStringLiteral("%1 #%2 %3").arg(entity.name()).arg(record.id()).arg(fields.join(' '));
}
} // namespace

QString graphDump(const store::Context& context)
{
    QStringList lines;
    for (const store::Entity* entity : context.model().concreteEntities())
        for (const store::Record* record : context.all(*entity))
            lines << line(*record);
    // Makes the result independent of the order in which all() returns the records.
    lines.sort();
    return lines.join('\n');
}
