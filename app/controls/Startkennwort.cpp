/*
 * Decides whether the start asks for a password, whether a typed text passes and what a change of
 * password stores. The lasting state lies in Einstellungen: the switch mitKennwort, the code in
 * praef::kennwortTeile and the master form generalKennwort. The object holds just the iteration
 * count, which is why methods that write preferences are const. speichere() and ausschalten()
 * change switch and code together, while oeffneArt() moves the switch alone.
 */
#include "Startkennwort.h"

#include "Einstellungen.h"

namespace {

constexpr const auto& mitKennwort = praef::mitKennwort;
constexpr const auto& generalKennwort = praef::generalKennwort;

} // namespace

bool Startkennwort::mussFragen() const
{
    auto& e = Einstellungen::instanz();
    if (!e.lies(mitKennwort))
        return false;
    if (gespeicherterCode().isEmpty()) {
        e.setze(mitKennwort, false);
        return false;
    }
    return true;
}

Startkennwort::Start Startkennwort::pruefeStart(const QString& text) const
{
    // The master password is tried first, so a text that fits both forms switches the start
    // password off instead of counting as Richtig.
    if (istGeneralkennwort(text)) {
        ausschalten();
        return Start::Generalkennwort;
    }
    return Kennwortcode::passt(text, gespeicherterCode()) ? Start::Richtig : Start::Falsch;
}

Startkennwort::Aenderung Startkennwort::aendere(const QString& alt, const QString& neu,
                                                const QString& wiederholung) const
{
    if (!altesKennwortRichtig(alt))
        return Aenderung::AltFalsch;
    if (neu != wiederholung)
        return Aenderung::WiederholungFalsch;
    // A new password equal to the master password is not stored: pruefeStart() would take it for
    // the master and switch the start password off anyway.
    if (neu.isEmpty() || istGeneralkennwort(neu)) {
        ausschalten();
        return Aenderung::Ausgeschaltet;
    }
    speichere(neu);
    return Aenderung::Gesetzt;
}

void Startkennwort::oeffneArt(int art) const
{
    if (art == Setzen)
        Einstellungen::instanz().setze(mitKennwort, false);
    else if (art == Ausschalten)
        Einstellungen::instanz().setze(mitKennwort, true);
}

bool Startkennwort::istGeneralkennwort(const QString& text) const
{
    return Kennwortcode::passt(text, Einstellungen::instanz().lies(generalKennwort));
}

void Startkennwort::setzeGeneralkennwort(const QString& text) const
{
    Einstellungen::instanz().setze(generalKennwort,
                                       text.isEmpty() ? QString() : Kennwortcode::erzeuge(text, iterationen_));
}

QString Startkennwort::hilfetext()
{
    return QStringLiteral(
        "Das Kennwort zum Programmstart sperrt nur das Programm, nicht die Daten: "
        "Die Dokumente bleiben ohne Kennwort lesbar. Das Kennwort selbst wird nicht gespeichert, "
        "nur ein daraus abgeleiteter Prüfwert.");
}

// An empty old password is right only while no password is stored. A stored value that is not a
// stored form cannot be compared, so no typed text is right against it, not even the master
// password; the master password at start still switches it off.
bool Startkennwort::altesKennwortRichtig(const QString& alt) const
{
    const QString code = gespeicherterCode();
    if (alt.isEmpty())
        return code.isEmpty();
    if (!Kennwortcode::istGueltig(code))
        return false;
    return istGeneralkennwort(alt) || Kennwortcode::passt(alt, code);
}

QString Startkennwort::gespeicherterCode()
{
    QString code;
    // The parts are joined in their order, so a code spread over several keys is read just like
    // one that lies whole in the first.
    for (const TextSchluessel& teil : praef::kennwortTeile)
        code += Einstellungen::instanz().lies(teil);
    return code;
}

void Startkennwort::speichere(const QString& neu) const
{
    Einstellungen::instanz().setze(mitKennwort, true);
    schreibeCode(Kennwortcode::erzeuge(neu, iterationen_));
}

void Startkennwort::ausschalten()
{
    Einstellungen::instanz().setze(mitKennwort, false);
    schreibeCode(QString());
}

void Startkennwort::schreibeCode(const QString& form)
{
    // Comparing addresses finds the first key, so the loop variable must stay a reference; a copy
    // would never match and the code would be lost. The other keys are emptied because
    // gespeicherterCode() would append whatever they still held.
    for (const TextSchluessel& teil : praef::kennwortTeile)
        Einstellungen::instanz().setze(teil, &teil == &praef::kennwortTeile.front() ? form : QString());
}
