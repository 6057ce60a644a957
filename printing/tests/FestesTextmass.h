#pragma once

#include "Druckgrundlage.h"
#include "Textmass.h"

// Every character 6 points wide, every line 12 high: pagination in exact numbers.
class FestesTextmass : public Textmass {
public:
    double breite(const QString& text) const override { return 6.0 * text.size(); }
    double zeilenHoehe() const override { return 12; }
};

// A page head and widths as a snapshot would have them, without a school: every abbreviation
// kind 12 points wide ("AA"), period labels 24 ("AAAA"), "Mo" 12; no margins.
inline Druckgrundlage festeGrundlage()
{
    Druckgrundlage g;
    g.zeilenHoehe = 12;
    g.kuerzelBreite.fill(12);
    g.zeitBreite = 24;
    g.tagBreite = 12;
    for (int i = 1; i <= 16; ++i)
        g.zeitTexte.append(QString::number(i));
    return g;
}
