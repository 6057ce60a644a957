/*
 * Walks the calendar of the period once in the constructor, counting weeks and teaching days per
 * plan version, and later multiplies a course's lessons by those counts. An unusable period leaves
 * the tables at zero and every query returns 0.
 */
#include "Statistikzeitraum.h"

#include "Kalender.h"
#include "Records.h"
#include "Zelle.h"

#include <cstdint>

Statistikzeitraum::Statistikzeitraum(const Schule& schule)
    : teiler_(schule.teiler()), tage_(static_cast<std::size_t>(schule.maximaleWochen()) + 1, std::array<int, 8>{}),
      wochen_(static_cast<std::size_t>(schule.maximaleWochen()) + 1, 0)
{
    const Regeln regeln = schule.regeln();
    const QDate von = regeln.statistikVon;
    const QDate bis = regeln.statistikBis;
    gueltig_ = von.isValid() && bis.isValid() && teiler_ > 0;
    if (!gueltig_)
        return;
    // A version the calendar names that no longer exists counts as none.
    const auto version = [&](const QDate& d) {
        const int v = schule.versionAnDatum(d);
        return v >= 1 && v <= schule.maximaleWochen() ? v : 0;
    };
    // The first week counts even when the period is shorter.
    QDate d = von;
    // Steps by seven days from the start: a period from the 1st to the 10th counts the 1st and the
    // 8th, so two weeks. Holidays are not left out here, unlike in the day count below.
    do {
        ++wochen_[static_cast<std::size_t>(version(d))];
        d = d.addDays(7);
    } while (d <= bis);
    for (d = von; d <= bis; d = d.addDays(1))
        if (!regeln.istFerien(d))
            ++tage_[static_cast<std::size_t>(version(d))][static_cast<std::size_t>(Kalender::wochenTagFuerDate(d))];
}

double Statistikzeitraum::unterrichteteStunden(const Kurs& kurs) const
{
    if (!gueltig_ || kurs.nichtZaehlenLehrer())
        return 0.0;
    const auto versionen = static_cast<int>(wochen_.size());
    std::int64_t anzahl = 0;
    if (kurs.nichtVerplanen()) {
        // Starting at 1 skips the dates that belong to no version.
        for (int v = 1; v < versionen; ++v)
            if (const Stunde* s = kurs.stundeInWoche(v))
                anzahl += static_cast<std::int64_t>(s->wert()) * wochen_[static_cast<std::size_t>(v)];
    } else {
        // The range test guards the two table indexes used below.
        for (const Setzung* s : kurs.setzungen())
            if (s->tag() >= 1 && s->tag() <= zelle::tage && s->woche() >= 1 && s->woche() < versionen)
                anzahl += tage_[static_cast<std::size_t>(s->woche())][static_cast<std::size_t>(s->tag())];
    }
    // The 1.0 forces floating-point division; with whole numbers a divisor above 1 would give 0.
    return static_cast<double>(anzahl) * kurs.faktor() * (1.0 / teiler_);
}
