#pragma once

#include "Transformer.h"

#include <QDate>

// A day in the full German date style without time, e.g.
// "Montag, 5. Januar 2026".
class DatumTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("DatumTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& datum) const override;

    static QString text(const QDate& datum);
};
