#pragma once

#include "Transformer.h"

// Days per week n (5 to 7) and the position n - 5 of a choice, both ways.
class MaximaleTageTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("MaximaleTageTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<int>(); }
    QVariant transform(const QVariant& tage) const override;
    bool allowsReverse() const override { return true; }
    QVariant reverse(const QVariant& wahl) const override;
};
