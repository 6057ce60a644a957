/*
 * Keeps absences and their substitutions in step. Edits of periods end in setzeMaske(), which
 * compares the old mask with the new one and generates or takes back substitutions only where a
 * period differs. Edits of whole days insert a filled-in absence and generate from it, or take its
 * substitutions back before removing it. No action is opened here, so the caller must hold one.
 */
#include "Fehlbearbeitung.h"

#include "Records.h"

#include "NachNr.h"

#include <algorithm>

int Fehlbearbeitung::maskeVonBis(int von, int bis)
{
    int maske = 0;
    // The arguments count from 0, the periods from 1: von 0 and bis 2 give periods 1 to 3, mask
    // 0xE000. The limits 1 and 16 keep the shift in bit() between 0 and 15.
    for (int p = std::max(1, von + 1); p <= std::min(16, bis + 1); ++p)
        maske |= bit(p);
    return maske;
}

std::vector<Fehl*> Fehlbearbeitung::fehleAm(const Planelement* element, const QDate& datum)
{
    std::vector<Fehl*> result;
    if (const Schule* schule = element->schule())
        for (Fehl* f : schule->fehleAnDatum(datum))
            if (f->planelement() == element)
                result.push_back(f);
    return result;
}

std::vector<Planelement*> Fehlbearbeitung::fehlende(const Schule* schule, const QDate& datum, int art)
{
    std::vector<Planelement*> result;
    // An element with several absences on the day is listed once.
    for (Fehl* f : schule->fehleAnDatum(datum))
        if (f->art() == art && std::find(result.begin(), result.end(), f->planelement()) == result.end())
            result.push_back(f->planelement());
    return nachNr(result);
}

void Fehlbearbeitung::entferne(Fehl* fehl)
{
    // Must come before the removal, as it works through the absence itself.
    fehl->entferneVertretungen();
    fehl->context()->remove(fehl);
}

void Fehlbearbeitung::waehle(Schule* schule, const QDate& datum, int art, const std::vector<Planelement*>& gewaehlt,
                             int maske)
{
    // Taken before any change, since both loops below need to know who was absent at the start.
    const std::vector<Planelement*> vorher = fehlende(schule, datum, art);
    const auto enthalten = [](const std::vector<Planelement*>& menge, const Planelement* e) {
        return std::find(menge.begin(), menge.end(), e) != menge.end();
    };
    for (Planelement* e : vorher)
        if (!enthalten(gewaehlt, e))
            for (Fehl* f : fehleAm(e, datum))
                entferne(f);
    for (Planelement* e : gewaehlt) {
        // Someone already absent keeps his mask and reason; maske applies to new absences only.
        if (enthalten(vorher, e))
            continue;
        auto* f = schule->context()->insert<Fehl>();
        f->setSchule(schule);
        f->setDatum(datum);
        f->setPlanelement(e);
        f->setZeit(maske & 0xFFFF);
        f->setGrund(QStringLiteral("-"));
        // Comes last because it takes no arguments: date, element and periods must already be on
        // the record.
        f->erzeugeVertretungen();
    }
}

void Fehlbearbeitung::setze(Fehl* fehl, int stunde)
{
    fehl->gibVertretungenAb(stunde);
    fehl->erzeugeVertretungFuerStunde(stunde);
}

void Fehlbearbeitung::loesche(Fehl* fehl, int stunde)
{
    fehl->entferneVertretungFuerStunde(stunde);
}

// The per-period steps all run while the absence still holds its old mask, which is written once
// at the end.
void Fehlbearbeitung::setzeMaske(Fehl* fehl, int maske)
{
    // From 0xC000 (periods 1, 2) to 0x6000 (periods 2, 3), period 3 is set, 2 is left alone and 1
    // is cleared.
    const int alt = fehl->maske();
    for (int h = 16; h >= 1; --h) {
        const bool war = alt & bit(h);
        const bool wird = maske & bit(h);
        if (wird && !war)
            setze(fehl, h);
        else if (war && !wird)
            loesche(fehl, h);
    }
    fehl->setZeit(maske & 0xFFFF);
}

void Fehlbearbeitung::aendereBereich(Fehl* fehl, int start, int von, int bis)
{
    const auto begrenzt = [](int h) { return std::clamp(h, 1, 16); };
    const int a = begrenzt(std::min(von, bis));
    const int b = begrenzt(std::max(von, bis));
    // Decided once for the whole range, from the period pressed first. If 3 and 4 are absent and
    // the range is dragged from 3 to 5, all three end up cleared, and 5, which was not absent,
    // causes no work.
    const bool loeschen = fehl->fehltAnStunde(begrenzt(start));
    int maske = fehl->maske();
    for (int h = a; h <= b; ++h)
        maske = loeschen ? (maske & ~bit(h)) : (maske | bit(h));
    setzeMaske(fehl, maske);
}

void Fehlbearbeitung::fehltBis(Fehl* fehl, const QDate& bis)
{
    Planelement* element = fehl->planelement();
    const QDate ende = fehl->fehltBis();
    // Refusing a bis before the absence's own day also protects fehl: the removal loop stops above
    // bis and so cannot reach it.
    if (!element || !bis.isValid() || bis < fehl->datum() || bis == ende)
        return;
    // At most one of the two loops runs, depending on the side of ende on which bis lies.
    for (QDate s = ende; s > bis; s = s.addDays(-1))
        for (Fehl* f : fehleAm(element, s))
            entferne(f);
    for (QDate s = ende.addDays(1); s <= bis; s = s.addDays(1)) {
        const std::vector<Fehl*> da = fehleAm(element, s);
        // Day mask 0x8000 joined with 0x4000 gives 0xC000, so only period 2 is generated; the
        // reason already there stays.
        if (!da.empty()) {
            // Extending never doubles an absence: the day's absence gains the periods.
            setzeMaske(da.front(), da.front()->maske() | fehl->maske());
            continue;
        }
        auto* f = fehl->context()->insert<Fehl>();
        f->setSchule(fehl->schule());
        f->setDatum(s);
        f->setPlanelement(element);
        f->setZeit(fehl->maske());
        f->setGrund(fehl->grund());
        f->erzeugeVertretungen();
    }
}
