/*
 * Translates a slot-order table between its stored bytes and signed ranks.
 */
#include "Records.h"

STORE_ENTITY(Automatik, store::Record, AUTOMATIK_PROPERTIES)

int Automatik::eintrag(int zellIndex) const
{
    const auto* bytes = std::get_if<QByteArray>(&value(Key::tabelle));
    if (!bytes || zellIndex < 0 || zellIndex >= zelle::anzahl || zellIndex >= bytes->size())
        return 0;
    // Whether char is signed depends on the platform; the cast makes the byte 0xF9 read as -7
    // everywhere.
    return static_cast<signed char>(bytes->at(zellIndex));
}

std::array<int, zelle::anzahl> Automatik::eintraege() const
{
    std::array<int, zelle::anzahl> result{};
    for (int i = 0; i < zelle::anzahl; ++i)
        result[static_cast<std::size_t>(i)] = eintrag(i);
    return result;
}

void Automatik::setzeEintraege(const std::array<int, zelle::anzahl>& eintraege)
{
    // Always the full length, so storing also mends a table that was too short or too long.
    QByteArray bytes(zelle::anzahl, '\0');
    for (int i = 0; i < zelle::anzahl; ++i)
        bytes[i] = static_cast<char>(static_cast<signed char>(eintraege[static_cast<std::size_t>(i)]));
    setTabelle(bytes);
}
