#pragma once

#include "Transformer.h"
#include "VStdTransformer.h"
#include "WertTransformer.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <mutex>

// The process-wide transformers, found by their class names. The two number
// transformers follow the open school's format and divisor; a reader keeps
// the transformer it was given even when the school's format changes meanwhile,
// so print threads may format while the main thread sets a new format.
class Transformerregister {
public:
    static Transformerregister& instanz();

    // Null for a name that is not registered ("SchriftTransformer" is not).
    std::shared_ptr<const Transformer> transformer(const QString& name) const;
    QStringList namen() const;

    std::shared_ptr<const WertTransformer> wertTransformer() const;
    std::shared_ptr<const VStdTransformer> vStdTransformer() const;

    // The school's number format for both number transformers.
    void setzeWertFormat(const QString& wertFormat);
    // The divisor of the open school for the substitution hours.
    void setzeTeiler(int teiler);

private:
    Transformerregister();
    void registriere(std::shared_ptr<const Transformer> t);
    void ersetzeZahlTransformer(const QString& wertFormat, int teiler);

    mutable std::mutex m_sperre;
    QStringList m_namen;
    QHash<QString, std::shared_ptr<const Transformer>> m_transformer;
    std::shared_ptr<const WertTransformer> m_wert;
    std::shared_ptr<const VStdTransformer> m_vStd;
};
