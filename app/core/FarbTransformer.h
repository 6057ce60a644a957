#pragma once

#include "Transformer.h"

#include <QColor>

// Colours kept as six hexadecimal digits without prefix (the HTML colours
// of the preferences), both ways.
class FarbTransformer : public Transformer {
public:
    QString name() const override { return QStringLiteral("FarbTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QColor>(); }
    QVariant transform(const QVariant& text) const override;
    bool allowsReverse() const override { return true; }
    QVariant reverse(const QVariant& farbe) const override;

    // Reads the hexadecimal number at the start of the text (blanks skipped,
    // up to the first other character); a text without one gives black.
    static QColor farbe(const QString& text);
    // Red, green and blue as two upper-case hexadecimal digits each, every
    // component truncated, not rounded, to 0 to 255.
    static QString text(const QColor& farbe);
};
