/*
 * Builds one registry of shared transformers on first use and hands them out under a mutex. A
 * reader gets its own shared_ptr, so a transformer replaced later lives on until its last holder
 * lets go. A change of format or divisor builds two new number transformers and swaps them in,
 * since the old ones are const and may be in use.
 */
#include "Transformerregister.h"

#include "DatumTransformer.h"
#include "FarbTransformer.h"
#include "KalenderTransformer.h"
#include "MaximaleTageTransformer.h"
#include "UVTransformer.h"

Transformerregister& Transformerregister::instanz()
{
    static Transformerregister r;
    return r;
}

Transformerregister::Transformerregister()
{
    // No lock here: the static in instanz() is initialised by one thread while any others wait.
    m_wert = std::make_shared<const WertTransformer>();
    m_vStd = std::make_shared<const VStdTransformer>();
    registriere(m_wert);
    registriere(std::make_shared<const UVTransformer>());
    registriere(std::make_shared<const MaximaleTageTransformer>());
    registriere(std::make_shared<const KalenderTransformer>());
    registriere(std::make_shared<const DatumTransformer>());
    registriere(m_vStd);
    registriere(std::make_shared<const FarbTransformer>());
}

void Transformerregister::registriere(std::shared_ptr<const Transformer> t)
{
    m_namen.append(t->name());
    m_transformer.insert(t->name(), std::move(t));
}

std::shared_ptr<const Transformer> Transformerregister::transformer(const QString& name) const
{
    std::lock_guard sperre(m_sperre);
    return m_transformer.value(name);
}

QStringList Transformerregister::namen() const
{
    std::lock_guard sperre(m_sperre);
    return m_namen;
}

std::shared_ptr<const WertTransformer> Transformerregister::wertTransformer() const
{
    std::lock_guard sperre(m_sperre);
    return m_wert;
}

std::shared_ptr<const VStdTransformer> Transformerregister::vStdTransformer() const
{
    std::lock_guard sperre(m_sperre);
    return m_vStd;
}

void Transformerregister::setzeWertFormat(const QString& wertFormat)
{
    std::lock_guard sperre(m_sperre);
    // The divisor is carried over from the current transformer, as setzeTeiler carries over the
    // pattern.
    ersetzeZahlTransformer(wertFormat, m_vStd->teiler());
}

void Transformerregister::setzeTeiler(int teiler)
{
    std::lock_guard sperre(m_sperre);
    ersetzeZahlTransformer(m_vStd->format().muster(), teiler);
}

// The caller must hold m_sperre; a std::mutex cannot be locked twice by one thread. The names do
// not change, so insert overwrites the two entries and m_namen stays as it is.
void Transformerregister::ersetzeZahlTransformer(const QString& wertFormat, int teiler)
{
    m_wert = std::make_shared<const WertTransformer>(wertFormat);
    m_vStd = std::make_shared<const VStdTransformer>(wertFormat, teiler);
    m_transformer.insert(m_wert->name(), m_wert);
    m_transformer.insert(m_vStd->name(), m_vStd);
}
