/*
 * Keeps the values 0 to 15 but displays and reads them as 1 to 16: value 2 shows as "3", and "3"
 * is read as 2.
 */
#include "Fehlstundenfeld.h"

Fehlstundenfeld::Fehlstundenfeld(int wert, QWidget* parent)
    : QSpinBox(parent)
{
    setRange(0, 15);
    setValue(wert);
}

QString Fehlstundenfeld::textFromValue(int wert) const
{
    return QString::number(wert + 1);
}

int Fehlstundenfeld::valueFromText(const QString& text) const
{
    return text.trimmed().toInt() - 1;
}

QValidator::State Fehlstundenfeld::validate(QString& eingabe, int&) const
{
    // Lets the user clear the field before typing another number.
    if (eingabe.trimmed().isEmpty())
        return QValidator::Intermediate;
    bool zahl = false;
    const int stunde = eingabe.trimmed().toInt(&zahl);
    if (!zahl)
        return QValidator::Invalid;
    // The limits are shifted like the text. A number outside them, such as 17, may stand while
    // typing but is not accepted.
    return stunde >= minimum() + 1 && stunde <= maximum() + 1 ? QValidator::Acceptable : QValidator::Intermediate;
}
