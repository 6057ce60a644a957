#pragma once

#include "Transformer.h"

#include <QFont>

// A font as its name and whole point size, e.g. "Helvetica 12" for 12.5
// points. Takes a QFont or a font stored as text.
class SchriftTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("SchriftTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& schrift) const override;

    static QString text(const QFont& schrift);
};
