#pragma once

#include "Transformer.h"

// A month counted from January 2000 (0) as German month name and year,
// e.g. 14 gives "März 2001".
class KalenderTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("KalenderTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& monatsIndex) const override;

    static QString text(int monatsIndex);
};
