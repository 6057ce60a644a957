/*
 * Builds lines of a separated file in two steps: texts are first cleaned one by one, then the
 * fields are joined and quoted where needed. Joining does no cleaning itself, so a text field has
 * to pass through the cleaning first, with the same separator.
 */
#include "Feldtext.h"

QString Feldtext::sauber(const QString& text, QChar trenner)
{
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        if (c == trenner || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x1D))
            c = QLatin1Char(' ');
    // Runs after the replacement, so a leading tab that is itself the separator is already a blank
    // and gets no apostrophe. With a semicolon, "-5;a" becomes "'-5 a".
    if (!ergebnis.isEmpty() && QStringLiteral("=+-@\t").contains(ergebnis.front()))
        ergebnis.prepend(QLatin1Char('\''));
    return ergebnis;
}

QString Feldtext::zeile(const QStringList& felder, QChar trenner)
{
    QString ergebnis;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            ergebnis += trenner;
        const QString& feld = felder[i];
        // The copy is needed because replace() works in place: b"c is written as "b""c".
        if (feld.contains(QLatin1Char('"')))
            ergebnis += QLatin1Char('"') + QString(feld).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                        QLatin1Char('"');
        else
            ergebnis += feld;
    }
    return ergebnis;
}
