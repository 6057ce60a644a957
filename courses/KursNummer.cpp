/*
 * Writes courses as lines of text and reads them back in two separate stages. dekodiere checks the
 * form and yields bare numbers without touching a record; kurse then looks the numbers up in the
 * school's context. A course deleted between copy and paste therefore passes the first stage and
 * drops out in the second.
 */
#include "KursNummer.h"

#include "Context.h"
#include "Records.h"

namespace kursnummer {
namespace {

const QByteArray kopf = QByteArrayLiteral("Tavo-Kursnummern 1");
constexpr int hoechsteAnzahl = 100000;

std::optional<std::int64_t> id(const QByteArray& zeile)
{
    // Eighteen digits stay below the 64-bit limit of about 9.2 × 10^18, so the conversion cannot
    // overflow.
    if (zeile.isEmpty() || zeile.size() > 18)
        return std::nullopt;
    for (char c : zeile)
        if (c < '0' || c > '9')
            return std::nullopt;
    const std::int64_t wert = zeile.toLongLong();
    return wert > 0 ? std::optional(wert) : std::nullopt;
}

} // namespace

QByteArray kodiere(const QUuid& dokument, const std::vector<const Kurs*>& kurse)
{
    QByteArray daten = kopf + '\n' + dokument.toByteArray(QUuid::WithoutBraces) + '\n';
    for (const Kurs* k : kurse)
        daten += QByteArray::number(static_cast<qlonglong>(k->id())) + '\n';
    return daten;
}

std::optional<std::vector<std::int64_t>> dekodiere(const QByteArray& daten, const QUuid& dokument)
{
    if (!daten.endsWith('\n'))
        return std::nullopt;
    // The final newline is cut off first, since split would otherwise add an empty last entry,
    // which id refuses.
    const QList<QByteArray> zeilen = daten.left(daten.size() - 1).split('\n');
    // Three lines are the minimum, so the payload of an empty course list decodes to nothing.
    if (zeilen.size() < 3 || zeilen.size() > hoechsteAnzahl + 2 || zeilen[0] != kopf
        || zeilen[1] != dokument.toByteArray(QUuid::WithoutBraces))
        return std::nullopt;
    std::vector<std::int64_t> ids;
    for (qsizetype i = 2; i < zeilen.size(); ++i) {
        const std::optional<std::int64_t> wert = id(zeilen[i]);
        if (!wert)
            return std::nullopt;
        ids.push_back(*wert);
    }
    return ids;
}

std::vector<Kurs*> kurse(const Schule& schule, const std::vector<std::int64_t>& ids)
{
    std::vector<Kurs*> gefunden;
    for (std::int64_t i : ids) {
        store::Record* r = schule.context()->byId(i);
        // The type test must come before the cast, as an id may name a record of another kind.
        if (r && r->isLive() && r->is<Kurs>() && static_cast<Kurs*>(r)->schule() == &schule)
            gefunden.push_back(static_cast<Kurs*>(r));
    }
    return gefunden;
}

} // namespace kursnummer
