#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A day as German texts write it in full ("Donnerstag, 8. Mai 2025").
inline QString langesDatum(const QDate& datum)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat);
}
