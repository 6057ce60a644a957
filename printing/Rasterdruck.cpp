#include "Rasterdruck.h"

#include "Druckmaler.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 7> tage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

} // namespace

Rasterdruck::Rasterdruck(Druckgrundlage grundlage, Druckkopf kopf, Aufbau aufbau)
    : Druck(std::move(grundlage), kopf), aufbau_(std::move(aufbau))
{
    aufbau_.bereich = aufbau_.bereich.geordnet();
}

// At least the labels and one column.
double Rasterdruck::breiteFuer(double)
{
    return tagBreite() + zeitBreite() + aufbau_.stundenBreite;
}

int Rasterdruck::planeSeiten(const Seitenmass& m)
{
    seitenplan_.clear();
    const int n = static_cast<int>(aufbau_.spalten.size());
    if (n == 0)
        return 1;
    const Planbereich& b = aufbau_.bereich;
    const int tageProSeite =
        Seitenmass::passen(m.druckbereich.height() - m.obenPunkte() - 6 * m.zeilenHoehe, tagHoehe());
    const int plaeneProSeite =
        Seitenmass::passen(m.nutzbareBreite() - zeitBreite() - tagBreite(), aufbau_.stundenBreite);
    for (int erste = 0; erste < n; erste += plaeneProSeite)
        for (int tag = b.vonTag; tag <= b.bisTag; tag += tageProSeite)
            seitenplan_.push_back({erste, std::min(n, erste + plaeneProSeite), tag,
                                   std::min(b.bisTag, tag + tageProSeite - 1)});
    return static_cast<int>(seitenplan_.size());
}

void Rasterdruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    maler.kopf(seite, aufbau_.bemerkung, 2);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const Planbereich& b = aufbau_.bereich;
    const double L = m.zeilenHoehe, x0 = m.x0(), G = m.zeile(5);
    const double h = aufbau_.stundenHoehe, w = aufbau_.stundenBreite;
    auto zeileY = [&](int tag, int stunde) { return G + (tag - s.vonTag) * tagHoehe() + (stunde - b.vonStunde) * h; };
    for (int tag = s.vonTag; tag <= s.bisTag; ++tag)
        for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde) {
            const double y = zeileY(tag, stunde);
            maler.text(QRectF(x0, y, tagBreite(), h), QLatin1String(tage[static_cast<std::size_t>(tag - 1)]),
                       Druckmaler::Ausrichtung::links);
            const QRectF label(x0, y, tagBreite() + zeitBreite(), h);
            maler.text(label, grundlage().zeitTexte.value(stunde - 1), Druckmaler::Ausrichtung::rechts);
            maler.rahmen(label);
        }
    for (int i = s.ersteSpalte; i < s.endeSpalte; ++i) {
        const Spalte& spalte = aufbau_.spalten[static_cast<std::size_t>(i)];
        const double x = x0 + tagBreite() + zeitBreite() + (i - s.ersteSpalte) * w;
        maler.text(QRectF(x, G - L, w, L), spalte.kuerzel, Druckmaler::Ausrichtung::zentriert);
        for (int tag = s.vonTag; tag <= s.bisTag; ++tag)
            for (int stunde = b.vonStunde; stunde <= b.bisStunde; ++stunde)
                maler.zelle(QRectF(x, zeileY(tag, stunde), w, h),
                            spalte.zellen[static_cast<std::size_t>(b.index(tag, stunde))]);
    }
}
