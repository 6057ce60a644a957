#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Readable failure messages for Qt values in the tests.
inline void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& wert, std::ostream* aus)
{
    *aus << wert.typeName() << '(' << wert.toString().toStdString() << ')';
}
