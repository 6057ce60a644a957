/*
 * Holds the boxes and remark line of every print dialog with options against a written-out table,
 * and checks how stored settings become an options value. The first test walks druckarten(),
 * builds each dialog from its row for the school the base fixture provides, and reads names and
 * labels off the finished widgets. The second needs no dialog: it writes into the Einstellungen
 * singleton under keys formed by Druckoptionen and reads them back through an Optionstabelle. The
 * values must be stored before lies() runs, as the result is a plain value.
 */
#include "Druckfensterregistrierung.h"
#include "Druckoptionen.h"
#include "Fensterkennung.h"
#include "Setzschule.h"

#include <QCheckBox>
#include <QLineEdit>

#include <map>

namespace {

// Adds nothing to its base and exists to give these tests a suite name of their own; the schule
// handed to the dialogs is inherited.
class Druckoptionsfelder : public Setzschule {};

// Each dialog's boxes and remark line as "key|label", in the order they are made: the planner's
// stored options and what the dialogs show.
QStringList felder(const QWidget& dialog)
{
    // The local list hides the function's own name, which is harmless as there is no recursion.
    QStringList felder;
    // Without a name or option, findChildren searches the whole subtree, so boxes inside group
    // boxes or nested layouts' parents are found too. The order follows the child lists, so
    // creating two boxes in the other order changes the result. Check boxes are taken whatever
    // their name: one without an object name appears as "|label". Line edits need the "druck"
    // prefix, which keeps out others in the dialog, such as the inner editor of a spin or date
    // box.
    for (const QWidget* feld : dialog.findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QCheckBox*>(feld))
            felder.append(box->objectName() + QLatin1Char('|') + box->text());
        else if (qobject_cast<const QLineEdit*>(feld) && feld->objectName().startsWith(QStringLiteral("druck")))
            felder.append(feld->objectName() + QLatin1Char('|'));
    }
    return felder;
}

} // namespace

// The comparison runs both ways: a row with options but no entry here stops the test, and an entry
// no row answers shows in the final count.
TEST_F(Druckoptionsfelder, JederDialogZeigtSeineOptionenUnterIhrenSchluesseln)
{
    namespace fk = fensterkennung;
    // Keyed by the window's identifier, so the order of the entries is free while the order inside
    // each list counts. A new, renamed, relabelled or moved option has to be followed here. An
    // entry ending in a bare "|" is a remark line, which has no label of its own; one starting
    // with "|" is a box without an object name, as in the depDruck list.
    const std::map<QString, QStringList> erwartet = {
        {fk::lePlnDruck, {"druckLePlnMitKl|Klasse", "druckLePlnMitFa|Fach", "druckLePlnMitRa|Raum", "druckLePlnMitKo|Kopplung", "druckLePlnKoStattKl|Kopplung statt Klasse", "druckLePlnNebeneinander|Angaben nebeneinander", "druckLePlnEineSeite|jeder Plan auf eigener Seite", "druckLePlnMitKoBold|gekoppelte Kurse fett", "druckLePlnMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckLePlnMitFarbe|mit Kursfarbe", "druckLePlnMitSperrungen|mit Sperrungen", "druckLePlnMitDatum|mit Datum", "druckLePlnMitSeite|mit Seitenzahl", "druckLePlnAllePlaene|alle Lehrerpläne", "druckLePlnBemerkung|"}},
        {fk::klPlnDruck, {"druckKlPlnMitLe|Lehrer", "druckKlPlnMitFa|Fach", "druckKlPlnMitRa|Raum", "druckKlPlnMitKo|Kopplung", "druckKlPlnKoStattLe|Kopplung statt Lehrer", "druckKlPlnNebeneinander|Angaben nebeneinander", "druckKlPlnEineSeite|jeder Plan auf eigener Seite", "druckKlPlnMitKoBold|gekoppelte Kurse fett", "druckKlPlnMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckKlPlnMitFarbe|mit Kursfarbe", "druckKlPlnMitSperrungen|mit Sperrungen", "druckKlPlnMitDatum|mit Datum", "druckKlPlnMitSeite|mit Seitenzahl", "druckKlPlnAllePlaene|alle Klassenpläne", "druckKlPlnBemerkung|"}},
        {fk::raPlnDruck, {"druckRaPlnMitLe|Lehrer", "druckRaPlnMitKl|Klasse", "druckRaPlnMitFa|Fach", "druckRaPlnMitKo|Kopplung", "druckRaPlnKoStattKl|Kopplung statt Klasse", "druckRaPlnNebeneinander|Angaben nebeneinander", "druckRaPlnEineSeite|jeder Plan auf eigener Seite", "druckRaPlnMitKoBold|gekoppelte Kurse fett", "druckRaPlnMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckRaPlnMitFarbe|mit Kursfarbe", "druckRaPlnMitSperrungen|mit Sperrungen", "druckRaPlnMitDatum|mit Datum", "druckRaPlnMitSeite|mit Seitenzahl", "druckRaPlnAllePlaene|alle Raumpläne", "druckRaPlnBemerkung|"}},
        {fk::koLePlnDruck, {"druckKoLePlnMitKoBez|Kopplung nennen", "druckKoLePlnMitKoBold|gekoppelte Kurse fett", "druckKoLePlnMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckKoLePlnMitFarbe|mit Kursfarbe", "druckKoLePlnMitKursInfo|mit Kursinfo", "druckKoLePlnMitSperrungen|mit Sperrungen", "druckKoLePlnMitDatum|mit Datum", "druckKoLePlnMitSeite|mit Seitenzahl", "druckKoLePlnAllePlaene|alle Kopplungspläne", "druckKoLePlnBemerkung|"}},
        {fk::koKlPlnDruck, {"druckKoKlPlnMitKoBez|Kopplung nennen", "druckKoKlPlnMitKoBold|gekoppelte Kurse fett", "druckKoKlPlnMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckKoKlPlnMitFarbe|mit Kursfarbe", "druckKoKlPlnMitKursInfo|mit Kursinfo", "druckKoKlPlnMitTeam|mit allen Lehrern eines Teams", "druckKoKlPlnMitSperrungen|mit Sperrungen", "druckKoKlPlnMitDatum|mit Datum", "druckKoKlPlnMitSeite|mit Seitenzahl", "druckKoKlPlnAllePlaene|alle Kopplungspläne", "druckKoKlPlnBemerkung|"}},
        {fk::leUebDruck, {"druckLeUebMitKl|Klasse", "druckLeUebMitFa|Fach", "druckLeUebMitRa|Raum", "druckLeUebMitKo|Kopplung", "druckLeUebKoStattKl|Kopplung statt Klasse", "druckLeUebUntereinander|Angaben untereinander", "druckLeUebMitKoBold|gekoppelte Kurse fett", "druckLeUebMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckLeUebMitFarbe|mit Kursfarbe", "druckLeUebMitSperrungen|mit Sperrungen", "druckLeUebMitDatum|mit Datum", "druckLeUebMitSeite|mit Seitenzahl", "druckLeUebBemerkung|"}},
        {fk::klUebDruck, {"druckKlUebMitLe|Lehrer", "druckKlUebMitFa|Fach", "druckKlUebMitRa|Raum", "druckKlUebMitKo|Kopplung", "druckKlUebKoStattLe|Kopplung statt Lehrer", "druckKlUebUntereinander|Angaben untereinander", "druckKlUebMitKoBold|gekoppelte Kurse fett", "druckKlUebMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckKlUebMitFarbe|mit Kursfarbe", "druckKlUebMitSperrungen|mit Sperrungen", "druckKlUebMitDatum|mit Datum", "druckKlUebMitSeite|mit Seitenzahl", "druckKlUebBemerkung|"}},
        {fk::raUebDruck, {"druckRaUebMitLe|Lehrer", "druckRaUebMitKl|Klasse", "druckRaUebMitFa|Fach", "druckRaUebMitKo|Kopplung", "druckRaUebKoStattKl|Kopplung statt Klasse", "druckRaUebUntereinander|Angaben untereinander", "druckRaUebMitKoBold|gekoppelte Kurse fett", "druckRaUebMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckRaUebMitFarbe|mit Kursfarbe", "druckRaUebMitSperrungen|mit Sperrungen", "druckRaUebMitDatum|mit Datum", "druckRaUebMitSeite|mit Seitenzahl", "druckRaUebBemerkung|"}},
        {fk::koUebDruck, {"druckKoUebUntereinander|Angaben untereinander", "druckKoUebMitKoBold|gekoppelte Kurse fett", "druckKoUebMitMehreren|Kurse mit mehreren Klassen oder Lehrern fett", "druckKoUebMitFarbe|mit Kursfarbe", "druckKoUebMitSperrungen|mit Sperrungen", "druckKoUebMitDatum|mit Datum", "druckKoUebMitSeite|mit Seitenzahl", "druckKoUebBemerkung|"}},
        {fk::kuerzelDruck, {"druckKueMitLe|Lehrer", "druckKueMitKl|Klassen", "druckKueMitKo|Kopplungen", "druckKueMitFa|Fächer", "druckKueMitRa|Räume", "druckKueMitUV|UV-Tabellen"}},
        {fk::depDruck, {"druckDepMitLeListe|alle Lehrer eines Kurses", "druckDepMitKlListe|alle Klassen eines Kurses", "druckDepMitRaListe|alle Räume eines Kurses", "druckDepMitFarbe|mit Kursfarbe", "druckDepMitZusatz|Faktor, Std/Tag, Einzelstd., Tabelle", "druckDepMitInfo|mit Bemerkung des Kurses", "druckDepMitStatistik|mit Statistik", "|jedes Element auf eigener Seite", "druckDepBemerkung|"}},
        {fk::uvDruck, {"druckUVKoStattLeFa|Kopplung statt Lehrer oder Fach", "druckUVMitKoBold|gekoppelte Kurse fett", "druckUVMitFarbe|mit Kursfarbe", "druckUVMitDatum|mit Datum", "druckUVMitSeite|mit Seitenzahl", "druckUVBemerkung|"}},
        {fk::faUebDruck, {"druckFaUebMitKl|Klasse", "druckFaUebMitKo|Kopplung", "druckFaUebKoStattKl|Kopplung statt Klasse", "druckFaUebMitRa|Raum", "druckFaUebMitLeKue|Lehrerkürzel", "druckFaUebMitLeName|Lehrername", "druckFaUebMitFarbe|mit Kursfarbe", "druckFaUebBemerkung|"}},
        {fk::restDruck, {"druckRestMitDatum|mit Datum"}},
        {fk::vertDruck, {"druckVertMitSperrungen|mit Sperrungen", "druckVertMitHohlstunden|mit Hohlstunden", "druckVertMitKursfarbe|mit Kursfarbe", "druckVertMitDatum|mit Datum"}},
        {fk::faKonfDruck, {"druckFaKonfEinzeln|jede Konferenz auf eigener Seite", "druckFaKonfEingesetzte|nur eingesetzte Lehrer", "druckFaKonfMitDatum|mit Datum", "druckFaKonfBemerkung|"}},
        {fk::klKonfDruck, {"druckKlKonfEinzeln|jede Konferenz auf eigener Seite", "druckKlKonfMitDatum|mit Datum", "druckKlKonfBemerkung|"}},
        {fk::kombiDruck, {"druckKombiMitLe|Lehrer der Kurse", "druckKombiMitFa|Fächer der Kurse", "druckKombiMitKonfl|Konflikte auflisten", "druckKombiMitDatum|mit Datum", "druckKombiMitSeite|mit Seitenzahl"}},
        {fk::vStdDruck, {"druckVStdMitDatum|mit Datum"}},
        {fk::leVUebDruck, {"druckLeVUeb1Seite|jeder Lehrer auf neuer Seite"}},
        {fk::klVUebDruck, {"druckKlVUeb1Seite|jede Klasse auf neuer Seite"}},
    };
    // Counts the dialogs really compared, since the loop by itself would also pass if druckarten()
    // were empty.
    std::size_t geprueft = 0;
    for (const Druckart& art : druckarten()) {
        // Rows without an options group have no entry in the table and must not be counted.
        if (!art.optionen)
            continue;
        Fensterangaben angaben;
        // The row's own start kind is passed on, as the dialog is built by the row's function from
        // these values; the other fields keep their defaults.
        angaben.art = art.startArt;
        // The test owns the dialog, so it is destroyed at the end of each pass, before the next
        // one is built.
        const std::unique_ptr<QWidget> dialog(art.dialog(schule, angaben));
        // Has to come before at(), which throws for an unknown key. It ends the whole test, so
        // later rows stay unchecked until the entry exists.
        ASSERT_TRUE(erwartet.count(*art.kennung)) << art.kennung->toStdString();
        // An expectation rather than an assertion, so one run names every dialog that differs.
        EXPECT_EQ(felder(*dialog), erwartet.at(*art.kennung)) << art.kennung->toStdString();
        ++geprueft;
    }
    // The table has 21 entries. If one row lost its options, the loop would skip it without
    // complaint and only this line would fail, with 20 against 21.
    EXPECT_EQ(geprueft, erwartet.size());
}

// A table's options value: each box into its member, the date of the changed plans and the remark;
// what no row names keeps its default.
TEST_F(Druckoptionsfelder, DerWertKommtAusDerTabelle)
{
    // The defaults are chosen to tell the cases apart: ohneZeile starts true and has no row, so a
    // reader that reset unnamed members would be caught. abDatum and bemerkung have no row either,
    // yet are expected to be filled.
    struct Wert {
        bool a = false, b = false, ohneZeile = true, alle = false;
        QDate abDatum;
        QString bemerkung;
    };
    namespace opt = praef::druck;
    // Every key below is formed by this object, so the test writes to the same group that lies()
    // reads.
    const Druckoptionen d(opt::kombi);
    // Each row ties a settings key to a member pointer and a label. The labels play no part in
    // what this test checks.
    const Optionstabelle<Wert> tabelle{{d.schluessel(opt::mitLe), &Wert::a, QStringLiteral("A")},
                                       {d.schluessel(opt::mitKl), &Wert::b, QStringLiteral("B")},
                                       {d.schluessel(opt::allePlaene), &Wert::alle, QStringLiteral("alle")}};
    // Of the three keys in the table only the middle one is set. A value landing in the wrong
    // member would therefore show as a true w.a or w.alle, or a false w.b.
    Einstellungen& e = Einstellungen::instanz();
    e.setze(d.schluessel(opt::mitKl), true);
    e.setze(d.schluessel(opt::abDatum), QDate(2026, 3, 2));
    e.setze(d.schluessel(opt::bemerkung), QStringLiteral("Entwurf"));
    const Wert w = d.lies(tabelle);
    EXPECT_FALSE(w.a);
    EXPECT_TRUE(w.b);
    // Still true because no row points at it, not because anything was stored.
    EXPECT_TRUE(w.ohneZeile);
    EXPECT_FALSE(w.alle);
    EXPECT_EQ(w.abDatum, QDate(2026, 3, 2));
    EXPECT_EQ(w.bemerkung, QStringLiteral("Entwurf"));
}
