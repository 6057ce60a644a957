#include "MitEinstellungen.h"

#include "Regelwerte.h"

namespace {

// Each option of the table as the preferences store it, after the value was written into them.
template <class Wert>
QList<QVariant> gespeichert(const Optionstabelle<Wert>& tabelle, const Wert& wert)
{
    Einstellungen& e = Einstellungen::instanz();
    optionen::schreibe(tabelle, wert, e);
    QList<QVariant> werte;
    for (const Option<Wert>& option : tabelle)
        werte << e.gespeichert(option.praeferenz());
    return werte;
}

using RegelwerteTest = MitEinstellungen;

// A school opened with fresh preferences follows the same rules as one made without them (a test's,
// a new document's before it is handed the preferences), option by option, flags and colour too.
TEST_F(RegelwerteTest, FreshPreferencesGiveTheRulesDefaults)
{
    const Regeln aufFrischen = Regelwerte::ausEinstellungen();
    const auto vergleiche = [](const auto& tabelle, const auto& frisch, const auto& vorgabe) {
        const QList<QVariant> a = gespeichert(tabelle, frisch);
        const QList<QVariant> b = gespeichert(tabelle, vorgabe);
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << tabelle[static_cast<std::size_t>(i)].praeferenz().name;
    };
    vergleiche(Regelwerte::tabelle(), aufFrischen, Regeln{});
    vergleiche(Regelwerte::kurstabelle(), aufFrischen.kurs, Kursvorgaben{});
}

} // namespace
