/*
 * Reads and changes which teachers, classes and subjects belong to a distribution table, and tells
 * whether the table has enough of them to be shown. An axis value is translated twice: into the
 * link key on the table and into the row of the element kind, from which the school's offer is
 * fetched.
 */
#include "UVMitglieder.h"

#include "Context.h"
#include "Elementarten.h"
#include "Records.h"

#include <algorithm>

namespace uvmitglieder {

namespace {
int schluessel(Achse achse)
{
    switch (achse) {
    case Achse::Lehrer: return UV::Key::lehrer;
    case Achse::Klassen: return UV::Key::klassen;
    default: return UV::Key::faecher;
    }
}

int zeile(Achse achse)
{
    // The row numbers of the kinds differ from the enum's values: subjects are row 3 but Achse 2,
    // so a plain cast would fetch the wrong kind.
    return achse == Achse::Lehrer ? 0 : achse == Achse::Klassen ? 1 : 3;
}
} // namespace

std::vector<Element*> mitglieder(const UV& uv, Achse achse)
{
    switch (achse) {
    case Achse::Lehrer: return elementarten::alsElemente(uv.lehrer());
    case Achse::Klassen: return elementarten::alsElemente(uv.klassen());
    default: return elementarten::alsElemente(uv.faecher());
    }
}

std::vector<Element*> angebot(const Schule& schule, Achse achse)
{
    return elementarten::elemente(schule, zeile(achse));
}

void setze(UV& uv, Achse achse, const std::vector<Element*>& gewaehlt)
{
    // Indexed by the value of Achse, so the names must stay in the order of the enum.
    static const QString namen[] = {QStringLiteral("Lehrer ändern"), QStringLiteral("Klassen ändern"),
                                    QStringLiteral("Fächer ändern")};
    store::Context::Action aktion(*uv.context(), namen[static_cast<int>(achse)]);
    // Taken before any change, so both loops compare with the members at the start. From {A, B} to
    // {B, C}, C is linked, A is unlinked and B is left alone.
    const std::vector<Element*> alt = mitglieder(uv, achse);
    const auto enthaelt = [](const std::vector<Element*>& v, const Element* e) {
        return std::find(v.begin(), v.end(), e) != v.end();
    };
    for (Element* e : gewaehlt)
        if (!enthaelt(alt, e))
            uv.link(schluessel(achse), e);
    for (Element* e : alt)
        if (!enthaelt(gewaehlt, e))
            uv.unlink(schluessel(achse), e);
}

Fehler tabellenFehler(const UV& uv)
{
    // Only the axis the table is built on is required besides the classes, and it is checked
    // first: a teacher table with neither teachers nor classes reports 102, not 101.
    if (uv.fachorientiert() && uv.faecher().empty())
        return {100, QStringLiteral("Keine Fächer zur Anzeige vorhanden.")};
    if (!uv.fachorientiert() && uv.lehrer().empty())
        return {102, QStringLiteral("Keine Lehrer zur Anzeige vorhanden.")};
    if (uv.klassen().empty())
        return {101, QStringLiteral("Keine Klassen zur Anzeige vorhanden.")};
    return {};
}

} // namespace uvmitglieder
