#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// A named value transformer: turns a model value into what a control shows
// and, for some, back. An absent (invalid) input always gives an absent
// result, and so does an input of a kind the transformer cannot read.
class Transformer {
public:
    virtual ~Transformer() = default;

    virtual QString name() const = 0;
    // The kind of value `transform` gives.
    virtual QMetaType resultType() const = 0;
    virtual QVariant transform(const QVariant& wert) const = 0;

    virtual bool allowsReverse() const { return false; }
    virtual QVariant reverse(const QVariant&) const { return {}; }

protected:
    // Numbers and flags reach a transformer in any numeric form (a number
    // read from a file may even be text).
    static std::optional<double> alsZahl(const QVariant& wert)
    {
        if (!wert.isValid() || wert.isNull())
            return std::nullopt;
        bool ok = false;
        const double zahl = wert.toDouble(&ok);
        return ok ? std::optional<double>(zahl) : std::nullopt;
    }
};
