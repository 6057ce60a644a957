/*
 * Computes the period mask for absences and maintains three lists whose marks are flags on the
 * subjects and teachers themselves. kandidaten() decides which record type a list deals in, and
 * istMarkiert() and setzeMarke() cast by the same choice, so a record must come from the
 * candidates of the list it is used with. The two methods that change the school's data each do so
 * inside one action.
 */
#include "Vertretungsvorgaben.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>

namespace {

constexpr int stunden = 16;

template <class Menge>
std::vector<store::Record*> alsRecords(const Menge& menge)
{
    std::vector<store::Record*> r;
    for (auto* e : nachNr(menge))
        r.push_back(e);
    return r;
}

} // namespace

int Vertretungsvorgaben::maskeVonBis(int von, int bis)
{
    int maske = 0;
    // For von = 0 and bis = 1 the periods 1 and 2 pass and set bits 15 and 14, which gives 0xC000.
    // With von = 3 and bis = 2 no period fits and the mask stays 0.
    for (int i = 1; i <= stunden; ++i)
        if (von < i && i <= bis + 1)
            maske |= 1 << (stunden - i);
    return maske;
}

std::vector<store::Record*> Vertretungsvorgaben::kandidaten(const Schule& schule, Liste liste)
{
    return liste == Liste::Aufsicht ? alsRecords(schule.lehrer()) : alsRecords(schule.faecher());
}

std::vector<store::Record*> Vertretungsvorgaben::markiert(const Schule& schule, Liste liste)
{
    std::vector<store::Record*> r;
    for (store::Record* k : kandidaten(schule, liste))
        if (istMarkiert(k, liste))
            r.push_back(k);
    return r;
}

bool Vertretungsvorgaben::istMarkiert(const store::Record* r, Liste liste)
{
    switch (liste) {
    case Liste::Bereitschaft:
        return static_cast<const Fach*>(r)->istBereitschaft();
    case Liste::Aufsicht:
        return static_cast<const Lehrer*>(r)->istAufsicht();
    case Liste::Standard:
        return static_cast<const Fach*>(r)->istStandard();
    }
    return false;
}

void Vertretungsvorgaben::setzeMarke(store::Record* r, Liste liste, bool an)
{
    switch (liste) {
    case Liste::Bereitschaft:
        static_cast<Fach*>(r)->setIstBereitschaft(an);
        break;
    case Liste::Aufsicht:
        static_cast<Lehrer*>(r)->setIstAufsicht(an);
        break;
    case Liste::Standard:
        static_cast<Fach*>(r)->setIstStandard(an);
        break;
    }
}

void Vertretungsvorgaben::markiere(store::Context& context, const Schule& schule, Liste liste,
                                   const std::vector<store::Record*>& gewaehlt)
{
    // Indexed by the value of liste, so the order must follow the enum.
    static const char* namen[] = {"Bereitschaftsfächer ändern", "Aufsichtslehrer ändern", "Standardfächer ändern"};
    store::Context::Action a(context, QString::fromUtf8(namen[static_cast<int>(liste)]));
    for (store::Record* k : kandidaten(schule, liste)) {
        // A candidate that is not chosen loses its mark, so an empty choice clears the list.
        // Chosen records that are no candidates have no effect.
        const bool an = std::find(gewaehlt.begin(), gewaehlt.end(), k) != gewaehlt.end();
        if (istMarkiert(k, liste) != an)
            setzeMarke(k, liste, an);
    }
}

void Vertretungsvorgaben::standardfaecherUebernehmen(store::Context& context, const Schule& schule)
{
    store::Context::Action a(context, QStringLiteral("Standardfächer übernehmen"));
    // Links are only added: subjects a teacher already has stay, and the test keeps them from
    // being linked a second time.
    for (store::Record* f : markiert(schule, Liste::Standard))
        for (Lehrer* l : schule.lehrer())
            if (!l->faecher().contains(static_cast<Fach*>(f)))
                l->link(Lehrer::Key::faecher, f);
}
