/*
 * Turns one period of a timetable element into a drawable cell and builds the titles that stand
 * above such plans. The path runs through zelle: it picks one lesson with eineSetzung, lets
 * besetzt set colour and bold type, and passes the caller's fields to setzeFelder for layout;
 * without a lesson it falls back to frei. The functions share no state, so the rules and the
 * element come in with each call.
 */
#include "Druckzellen.h"

#include "NachNr.h"
#include "Records.h"

#include <array>

namespace druckzellen {

const Setzung* eineSetzung(const Planelement& element, int tag, int stunde)
{
    const Setzung* erste = nullptr;
    for (const Setzung* s : element.setzungenAnTag(tag, stunde))
        if (s->kurs() && (!erste || s->nr() < erste->nr()))
            erste = s;
    return erste;
}

QColor kursFarbe(const Kurs& kurs)
{
    // Blends each channel towards white by the alpha and returns an opaque colour: at alpha 0.5 a
    // channel of 55 becomes 255 - 0.5 * 200 = 155, and at alpha 0 it becomes 255.
    const QColor c = kurs.zellFarbe();
    const double a = c.alphaF();
    auto auf = [a](int kanal) { return qRound(255 - a * (255 - kanal)); };
    return QColor(auf(c.red()), auf(c.green()), auf(c.blue()));
}

Druckzelle besetzt(const Setzung& setzung, const Regeln& regeln)
{
    // The course is dereferenced unchecked, so callers need a lesson that has one; eineSetzung
    // returns no other kind.
    const Kurs& kurs = *setzung.kurs();
    Druckzelle z;
    if (regeln.mitFarbe)
        z.fuellung = kursFarbe(kurs);
    z.fett = (regeln.koFett && kurs.kopplung()) ||
             (regeln.mehrereFett && (kurs.klassen().size() >= 2 || kurs.lehrer().size() >= 2));
    return z;
}

Druckzelle frei(const Planelement& element, int tag, int stunde, const Regeln& regeln)
{
    Druckzelle z;
    if (regeln.mitSperrung && element.gesperrtAnTag(tag, stunde))
        z.fuellung = Zellzeichner::druckGesperrtFarbe();
    return z;
}

void setzeFelder(Druckzelle& zelle, const std::vector<Druckfeld>& felder, bool untereinander)
{
    if (felder.empty()) {
        zelle.zeilen.push_back({{{QStringLiteral("*"), 0}}, {}});
        return;
    }
    if (!untereinander) {
        zelle.zeilen.push_back({felder, {}});
        return;
    }
    for (const Druckfeld& f : felder)
        zelle.zeilen.push_back({{{f.text, 0}}, {}});
}

Druckzelle zelle(const Planelement& element, int tag, int stunde, const Regeln& regeln, bool untereinander,
                 const std::function<std::vector<Druckfeld>(const Setzung&)>& felder)
{
    const Setzung* s = element.besetztAnTag(tag, stunde) ? eineSetzung(element, tag, stunde) : nullptr;
    if (!s)
        return frei(element, tag, stunde, regeln);
    Druckzelle z = besetzt(*s, regeln);
    setzeFelder(z, felder(*s), untereinander);
    return z;
}

QString kuerzel(const Element* element)
{
    return element ? element->kuerzel() : QString();
}

QString planTitel(int art, const Planelement& e)
{
    if (art == 2)
        return QStringLiteral("Klassenplan ") + klassenAngaben(static_cast<const Klasse&>(e));
    if (art == 1)
        return QStringLiteral("Lehrerplan ") + lehrerAngaben(static_cast<const Lehrer&>(e));
    // Every art except 1 and 2 lands here. The casts are unchecked, so art must match the
    // element's real type.
    const auto& r = static_cast<const Raum&>(e);
    return QStringLiteral("Raumplan %1 %2  %3").arg(r.kuerzel(), r.info(), ersterNachNr(r.sollelemente()));
}

QString tagKuerzel(int tag)
{
    static const std::array<const char*, 7> tage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return tag >= 1 && tag <= 7 ? QLatin1String(tage[static_cast<std::size_t>(tag - 1)]) : QString();
}

QString lehrerAngaben(const Lehrer& l)
{
    const QString klasse = l.klasse1().empty() ? ersterNachNr(l.klasse2()) : ersterNachNr(l.klasse1());
    return QStringLiteral("%1 %2  %3  %4").arg(l.kuerzel(), l.info(), kuerzel(l.raum()), klasse);
}

QString klassenAngaben(const Klasse& k)
{
    return QStringLiteral("%1 %2  %3  %4 %5")
        .arg(k.kuerzel(), k.info(), kuerzel(k.raum()), kuerzel(k.klassenlehrer1()), kuerzel(k.klassenlehrer2()));
}

} // namespace druckzellen
