/*
 * Converts calendar days to file seconds and back, and plan grids between 112 cells and seven
 * 16-bit words, with no state but the fixed starting day.
 */
#include "KvlDaten.h"

#include <algorithm>

namespace kvl {

namespace {

constexpr qint64 sekundenProTag = 86400;
const QDate anfang(1904, 1, 1);

} // namespace

QDate tagVon(Datum datum)
{
    return anfang.addDays(static_cast<qint64>(datum) / sekundenProTag);
}

// A missing date is noon of the first day; days the 32 bits cannot hold are cut to the nearest
// day they can.
Datum datumVon(const QDate& tag)
{
    const qint64 tage = tag.isValid() ? anfang.daysTo(tag) : 0;
    // With 49709 the noon value is 49709 x 86400 + 43200 = 4294900800, which still fits 32 bits;
    // day 49710 would give 4294987200 and wrap.
    constexpr qint64 letzterTag = (0xFFFFFFFFLL - sekundenProTag / 2) / sekundenProTag;
    return static_cast<Datum>(std::clamp<qint64>(tage, 0, letzterTag) * sekundenProTag + sekundenProTag / 2);
}

Raster raster(const std::array<int, 112>& zellen, bool alsSperrung)
{
    Raster r{};
    for (int tag = 1; tag <= 7; ++tag) {
        for (int stunde = 1; stunde <= 16; ++stunde) {
            // Day 3, period 2 is cell 3 + 14 - 8 = 9 and becomes bit 1 of word 2.
            const int wert = zellen[static_cast<std::size_t>(tag + 7 * stunde - 8)];
            if (alsSperrung ? wert == 1 : wert >= 2)
                r[static_cast<std::size_t>(tag - 1)] |= static_cast<std::uint16_t>(1u << (stunde - 1));
        }
    }
    return r;
}

QByteArray zellen(const Raster& raster)
{
    QByteArray z(112, 0);
    for (int tag = 1; tag <= 7; ++tag)
        for (int stunde = 1; stunde <= 16; ++stunde)
            if (raster[static_cast<std::size_t>(tag - 1)] & (1u << (stunde - 1)))
                z[tag + 7 * stunde - 8] = 1;
    return z;
}

} // namespace kvl
