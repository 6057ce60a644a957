/*
 * Writes dragged row numbers as ascending text joined by commas and reads them back, refusing the
 * whole list at its first bad entry.
 */
#include "Zeilenzug.h"

#include <QList>

#include <algorithm>
#include <set>

namespace zeilenzug {

QByteArray daten(std::vector<int> zeilen)
{
    std::sort(zeilen.begin(), zeilen.end());
    QStringList texte;
    for (int z : zeilen)
        texte.append(QString::number(z));
    return texte.join(QLatin1Char(',')).toLatin1();
}

std::optional<std::vector<int>> zeilen(const QByteArray& daten, int anzahl)
{
    if (daten.isEmpty())
        return std::nullopt;
    std::set<int> gesehen;
    for (const QByteArray& teil : daten.split(',')) {
        bool ok = false;
        const int z = teil.toInt(&ok);
        // The set finds repeats and sorts: with five rows "4,1" gives 1 and 4, while "1,1" and "5"
        // give nothing.
        if (!ok || z < 0 || z >= anzahl || !gesehen.insert(z).second)
            return std::nullopt;
    }
    return std::vector<int>(gesehen.begin(), gesehen.end());
}

} // namespace zeilenzug
