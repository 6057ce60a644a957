/*
 * Turns the text into rows of six values, picking fixed columns from each line that is long
 * enough.
 */
#include "SchulNetzLeser.h"

#include <QList>

#include <algorithm>

std::vector<SchulNetzZeile> SchulNetzLeser::lies(QStringView text)
{
    std::vector<SchulNetzZeile> zeilen;
    int nr = 0;
    for (QStringView zeile : text.tokenize(u'\n')) {
        // Counted before short lines are skipped, so the number matches the file.
        ++nr;
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        const QList<QStringView> felder = zeile.split(u';');
        if (felder.size() < feldZahl)
            continue;
        zeilen.push_back({nr, stunden(felder[1]), felder[4].toString(), felder[5].toString(), felder[6].toString(),
                          felder[17].toString() + QStringLiteral(" #") + felder[33].toString()});
    }
    return zeilen;
}

// " -12x" gives -12.
int SchulNetzLeser::stunden(QStringView feld)
{
    qsizetype i = 0;
    while (i < feld.size() && feld[i] == u' ')
        ++i;
    int vorzeichen = 1;
    if (i < feld.size() && (feld[i] == u'-' || feld[i] == u'+'))
        vorzeichen = feld[i++] == u'-' ? -1 : 1;
    int wert = 0;
    // Capping after each digit keeps the value small enough that even a very long row of digits
    // can't overflow.
    for (; i < feld.size() && feld[i] >= u'0' && feld[i] <= u'9'; ++i)
        wert = std::min(32767, wert * 10 + (feld[i].unicode() - u'0'));
    return vorzeichen * wert;
}
