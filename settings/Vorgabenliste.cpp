/*
 * Maintains one of two lists of numbered text records of the school, chosen by art_. No rows are
 * kept here: each operation that needs the list reads it afresh through zeilen(), sorted by
 * number. Adding relies on the numbers running from 0 without gaps; removing and moving renumber
 * the whole list to keep it so.
 */
#include "Vorgabenliste.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>

namespace {

// A record that is not a VBemerkung is taken for a VGrund, so no other type may reach these
// helpers.
int nrVon(const store::Record* r)
{
    return r->is<VBemerkung>() ? static_cast<const VBemerkung*>(r)->nr() : static_cast<const VGrund*>(r)->nr();
}

template <class Menge>
std::vector<store::Record*> sortiert(const Menge& menge)
{
    std::vector<store::Record*> z(menge.begin(), menge.end());
    std::sort(z.begin(), z.end(), [](const store::Record* a, const store::Record* b) {
        // The id breaks ties, so rows with equal numbers still come in a fixed order.
        return nrVon(a) != nrVon(b) ? nrVon(a) < nrVon(b) : a->id() < b->id();
    });
    return z;
}

VBemerkung* alsBemerkung(store::Record* r)
{
    return r->is<VBemerkung>() ? static_cast<VBemerkung*>(r) : nullptr;
}

} // namespace

Vorgabenliste::Vorgabenliste(store::Context& context, Schule& schule, Art art)
    : context_(context)
    , schule_(schule)
    , art_(art)
{
}

QString Vorgabenliste::name(const char* bemerkung, const char* grund) const
{
    return QString::fromUtf8(art_ == Art::Bemerkungen ? bemerkung : grund);
}

std::vector<store::Record*> Vorgabenliste::zeilen() const
{
    return art_ == Art::Bemerkungen ? sortiert(schule_.vBemerkung()) : sortiert(schule_.vGrund());
}

QString Vorgabenliste::text(const store::Record* zeile) const
{
    if (zeile->is<VBemerkung>())
        return static_cast<const VBemerkung*>(zeile)->bemerkung();
    return static_cast<const VGrund*>(zeile)->grund();
}

void Vorgabenliste::setzeNr(store::Record* zeile, int nr)
{
    if (auto* b = alsBemerkung(zeile))
        b->setNr(nr);
    else
        static_cast<VGrund*>(zeile)->setNr(nr);
}

store::Record* Vorgabenliste::fuegeHinzu()
{
    store::Context::Action a(context_, name("Neue Vertretungsbemerkung", "Neuer Vertretungsgrund"));
    // Counted before the insert: with three rows numbered 0 to 2 the new one gets 3 and stands
    // last.
    const int nr = static_cast<int>(zeilen().size());
    store::Record* neu = nullptr;
    if (art_ == Art::Bemerkungen) {
        auto* b = context_.insert<VBemerkung>();
        b->setSchule(&schule_);
        neu = b;
    } else {
        auto* g = context_.insert<VGrund>();
        g->setSchule(&schule_);
        neu = g;
    }
    setzeNr(neu, nr);
    return neu;
}

void Vorgabenliste::setzeText(store::Record* zeile, const QString& text)
{
    // An unchanged text opens no action and so leaves no undo step. The parameter hides the method
    // of the same name, hence this->.
    if (this->text(zeile) == text)
        return;
    store::Context::Action a(context_, name("Vertretungsbemerkung ändern", "Vertretungsgrund ändern"));
    if (auto* b = alsBemerkung(zeile))
        b->setBemerkung(text);
    else
        static_cast<VGrund*>(zeile)->setGrund(text);
}

void Vorgabenliste::entferne(store::Record* zeile)
{
    store::Context::Action a(context_, name("Vertretungsbemerkung löschen", "Vertretungsgrund löschen"));
    context_.remove(zeile);
    const auto rest = zeilen();
    // Closes the gap: after removing 1 from 0, 1, 2, 3 the rows 2 and 3 become 1 and 2.
    for (int i = 0; i < static_cast<int>(rest.size()); ++i)
        setzeNr(rest[i], i);
}

bool Vorgabenliste::verschiebe(int von, int nach)
{
    auto liste = zeilen();
    const int n = static_cast<int>(liste.size());
    if (von < 0 || von >= n || nach < 0 || nach > n)
        return false;
    store::Context::Action a(context_, name("Vertretungsbemerkungen umordnen", "Vertretungsgründe umordnen"));
    store::Record* zeile = liste[von];
    liste.insert(liste.begin() + nach, zeile);
    // Inserting ahead of the old place shifts it by one. In A B C, von = 2 and nach = 0 give C A B
    // C, and index 3 is erased; von = 0 and nach = 2 give A B A C, and index 0 is erased, which
    // leaves B A C.
    liste.erase(liste.begin() + (nach < von ? von + 1 : von));
    for (int i = 0; i < n; ++i)
        setzeNr(liste[i], i);
    return true;
}
