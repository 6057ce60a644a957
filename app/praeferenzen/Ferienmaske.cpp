/*
 * Reads and changes single days in a year's mask, which is held as one text. monatsWert cuts out
 * and checks a month's group for both istFerien and mitTag, so a damaged group affects its own
 * month only.
 */
#include "Ferienmaske.h"

namespace {

constexpr int ziffernProMonat = 8;

bool gueltigerTag(int tag, int monat)
{
    // The length of the month is not checked, so 31 February passes.
    return tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12;
}

bool istHexZiffer(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

const TextSchluessel& Ferienmaske::schluessel(int jahr)
{
    // The second modulo keeps the index in 0 to 4 for negative years: -1 % 5 is -1 in C++, which
    // becomes 4.
    return praef::ferienmasken[static_cast<std::size_t>(((jahr % 5) + 5) % 5)];
}

QString Ferienmaske::leer()
{
    return QStringLiteral("80000000").repeated(12);
}

std::optional<quint32> Ferienmaske::monatsWert(const QString& maske, int monat)
{
    // March starts at character 16 and needs at least 24 characters.
    const qsizetype anfang = qsizetype(monat - 1) * ziffernProMonat;
    if (maske.size() < anfang + ziffernProMonat)
        return std::nullopt;
    const QStringView gruppe = QStringView(maske).mid(anfang, ziffernProMonat);
    // Checked by hand because toUInt would also accept blanks around the number or a 0x prefix.
    for (QChar c : gruppe) {
        if (!istHexZiffer(c))
            return std::nullopt;
    }
    return gruppe.toUInt(nullptr, 16);
}

bool Ferienmaske::istFerien(const QString& maske, int tag, int monat)
{
    if (!gueltigerTag(tag, monat))
        return false;
    const auto wert = monatsWert(maske, monat);
    return wert && (*wert & (1u << (tag - 1))) != 0;
}

std::optional<QString> Ferienmaske::mitTag(const QString& maske, int tag, int monat, bool ferien)
{
    if (!gueltigerTag(tag, monat))
        return std::nullopt;
    const auto wert = monatsWert(maske, monat);
    if (!wert)
        return std::nullopt;
    // Day 31 uses bit 30, so marking or clearing a day never touches bit 31. Marking 3 March turns
    // 80000000 into 80000004.
    const quint32 bit = 1u << (tag - 1);
    const quint32 neu = ferien ? (*wert | bit) : (*wert & ~bit);
    // Always eight digits: a group that lost its top bit elsewhere would
    // otherwise shrink and shift every later month.
    const QString gruppe = QStringLiteral("%1").arg(neu, ziffernProMonat, 16, QLatin1Char('0')).toUpper();
    QString ergebnis = maske;
    ergebnis.replace((monat - 1) * ziffernProMonat, ziffernProMonat, gruppe);
    return ergebnis;
}
