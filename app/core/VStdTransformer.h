#pragma once

#include "Transformer.h"
#include "Zahlformat.h"

// A teacher's substitution-hour counter as text: divided by the school's
// divisor in single precision, then in the school's number format.
class VStdTransformer : public Transformer {
public:
    explicit VStdTransformer(const QString& wertFormat = QStringLiteral("0"), int teiler = 1);

    QString name() const override { return QStringLiteral("VStdTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& wert) const override;

    QString text(double stunden) const;
    const Zahlformat& format() const { return m_format; }
    int teiler() const { return m_teiler; }

private:
    Zahlformat m_format;
    int m_teiler;
};
