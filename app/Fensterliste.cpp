/*
 * Turns window records into bytes and back: a marker and a count, then number, frame and day for
 * each record. Reading is all or nothing, so a list that ends early or carries extra bytes yields
 * no records.
 */
#include "Fensterliste.h"

#include <QDataStream>
#include <QIODevice>

namespace {
// Marks the lists this program wrote, so that foreign bytes are never read as records.
constexpr quint32 dateimarke = 0x54564631; // "TVF1"
constexpr quint32 hoechstensFenster = 10000;
// Fixed so that a newer Qt keeps the same encoding; lists already stored depend on it.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
} // namespace

QByteArray Fensterliste::schreibe(const std::vector<TavoFenster>& fenster)
{
    QByteArray daten;
    QDataStream out(&daten, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << dateimarke << static_cast<quint32>(fenster.size());
    for (const TavoFenster& f : fenster)
        out << static_cast<qint32>(f.art) << f.rahmen << f.datum;
    return daten;
}

std::vector<TavoFenster> Fensterliste::lies(const QByteArray& daten)
{
    QDataStream in(daten);
    in.setVersion(streamVersion);
    quint32 marke = 0;
    quint32 anzahl = 0;
    in >> marke >> anzahl;
    if (in.status() != QDataStream::Ok || marke != dateimarke || anzahl > hoechstensFenster)
        return {};
    std::vector<TavoFenster> fenster;
    for (quint32 i = 0; i < anzahl; ++i) {
        qint32 art = 0;
        TavoFenster f;
        in >> art >> f.rahmen >> f.datum;
        f.art = art;
        fenster.push_back(f);
    }
    // A failed read stays in the stream's status, so one check after the loop is enough: a count
    // of 2 with one record fails on the status, a count of 1 with two records on `atEnd`.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return {};
    return fenster;
}
