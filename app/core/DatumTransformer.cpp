/*
 * Turns a date, or a date with time, into its long German text; other types and invalid dates give
 * an empty QVariant.
 */
#include "DatumTransformer.h"

#include "Datumstext.h"

#include <QDateTime>
#include <QLocale>

QString DatumTransformer::text(const QDate& datum)
{
    return langesDatum(datum);
}

QVariant DatumTransformer::transform(const QVariant& datum) const
{
    QDate tag;
    if (datum.typeId() == QMetaType::QDate)
        tag = datum.toDate();
    else if (datum.typeId() == QMetaType::QDateTime)
        tag = datum.toDateTime().toLocalTime().date();
    return tag.isValid() ? QVariant(text(tag)) : QVariant();
}
