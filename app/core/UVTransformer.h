#pragma once

#include "Transformer.h"

// The orientation of a distribution table: "Kl/Fa" for subjects by classes,
// "Le/Kl" for teachers by classes.
class UVTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("UVTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& fachorientiert) const override;
};
