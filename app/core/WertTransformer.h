#pragma once

#include "Transformer.h"
#include "Zahlformat.h"

// A value (a load, a number of lessons) as text in the school's number format.
class WertTransformer : public Transformer {
public:
    explicit WertTransformer(const QString& wertFormat = QStringLiteral("0"));

    QString name() const override { return QStringLiteral("WertTransformer"); }
    QMetaType resultType() const override { return QMetaType::fromType<QString>(); }
    QVariant transform(const QVariant& wert) const override;

    QString text(double wert) const { return m_format.text(wert); }
    const Zahlformat& format() const { return m_format; }

private:
    Zahlformat m_format;
};
