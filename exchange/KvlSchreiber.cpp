/*
 * Writes a school given as plain values into the bytes of an exchange file. Puffer appends
 * numbers, flags, grids and fixed-width texts to one growing array, and the functions below call
 * it field by field. Their order must mirror that of the reader in KvlLeser.cpp, because the file
 * carries no field names or offsets. Nothing is checked here: counts must fit 16 bits, and lists
 * with one entry for each plan version must have exactly as many as `wochen` says.
 */
#include "KvlSchreiber.h"

#include "MacRoman.h"

namespace {

class Puffer {
public:
    QByteArray daten;
    QString* fehlend = nullptr;

    void wort(int wert)
    {
        // High byte first, and only the low 16 bits are kept: -300 becomes FE D4, while 65537
        // would come out as 1.
        daten.append(static_cast<char>((wert >> 8) & 0xFF));
        daten.append(static_cast<char>(wert & 0xFF));
    }
    void zahl32(std::uint32_t wert)
    {
        wort(static_cast<int>(wert >> 16));
        wort(static_cast<int>(wert & 0xFFFF));
    }
    void wahr(bool b) { daten.append(b ? '\1' : '\0'); }

    // Cut to what the field holds; characters the encoding lacks are written as '?' and named in
    // `fehlend` when they stand in the field.
    void text(const QString& text, int breite)
    {
        // A text with fewer UTF-16 units than `breite` fits as it stands, as Mac OS Roman takes
        // one byte for a character and one byte of the field is the length. In a field of 32, 31
        // units pass unchanged and 40 plain letters are cut to 31.
        const QByteArray bytes = MacRoman::kodiere(text.size() < breite ? text : gekuerzt(text, breite - 1), fehlend);
        daten.append(static_cast<char>(bytes.size()));
        daten.append(bytes);
        // Zeros fill the field to its full width: two characters in a field of 12 take 1 + 2 + 9
        // bytes. The reader relies on this fixed width to find the next field.
        daten.append(breite - 1 - bytes.size(), '\0');
    }
    // The first `zeichen` characters; one outside the Basic Multilingual Plane counts once.
    static QString gekuerzt(const QString& text, int zeichen)
    {
        QList<uint> ucs = text.toUcs4();
        // The minimum matters when characters take two UTF-16 units: 20 of them have 40 units and
        // arrive here, yet resizing to 31 would append 11 null characters.
        ucs.resize(std::min<qsizetype>(ucs.size(), zeichen));
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs.constData()), ucs.size());
    }
    void raster(const kvl::Raster& r)
    {
        for (const std::uint16_t w : r)
            wort(w);
    }
    void raster(const std::vector<kvl::Raster>& r)
    {
        for (const kvl::Raster& einzeln : r)
            raster(einzeln);
    }
    void zahlen(const std::vector<int>& z)
    {
        for (const int n : z)
            wort(n);
    }
    void liste(const std::vector<int>& z)
    {
        // The count goes in front for lists whose length the reader cannot know; `zahlen` writes
        // none.
        wort(static_cast<int>(z.size()));
        zahlen(z);
    }
};

void schreibeGrunddaten(Puffer& p, const kvl::Schule& s)
{
    p.wort(static_cast<int>(s.lehrer.size()));
    for (const kvl::Lehrer& e : s.lehrer) {
        p.text(e.info, 32);
        // Written without a count, as are the grids below: the reader takes the number from the
        // header. One entry too many or too few would shift everything behind it.
        p.zahlen(e.soll);
        p.wort(e.raum);
        p.liste(e.faecher);
        p.raster(e.sperrung);
        p.raster(e.belegung);
        // The cast keeps the bit pattern, so a negative counter is read back unchanged by `zahl32`
        // in the reader.
        p.zahl32(static_cast<std::uint32_t>(e.vStunden1));
        p.zahl32(static_cast<std::uint32_t>(e.vStunden2));
        p.zahl32(e.letzteAenderung);
        p.wahr(e.tagFrei);
    }
    p.wort(static_cast<int>(s.klassen.size()));
    for (const kvl::Klasse& e : s.klassen) {
        p.text(e.info, 32);
        p.zahlen(e.soll);
        p.wort(e.raum);
        p.wort(e.klassenlehrer1);
        p.wort(e.klassenlehrer2);
        p.raster(e.sperrung);
        p.raster(e.belegung);
        p.wahr(e.kopplungenDoppelt);
        p.zahl32(e.letzteAenderung);
    }
    // Couplings and subjects have only an info text, so one loop serves both; couplings must come
    // first.
    for (const std::vector<QString>* infos : {&s.kopplungen, &s.faecher}) {
        p.wort(static_cast<int>(infos->size()));
        for (const QString& info : *infos)
            p.text(info, 32);
    }
    p.wort(static_cast<int>(s.raeume.size()));
    for (const kvl::Raum& e : s.raeume) {
        p.text(e.info, 32);
        p.raster(e.sperrung);
        p.raster(e.belegung);
        p.zahl32(e.letzteAenderung);
    }
    p.wort(static_cast<int>(s.uvs.size()));
    for (const kvl::UV& e : s.uvs) {
        p.wahr(e.fachorientiert);
        p.text(e.info, 32);
        p.liste(e.zeilen);
        p.liste(e.klassen);
    }
}

void schreibeSetzung(Puffer& p, const kvl::Setzung& s)
{
    p.wort(s.raum);
    p.wort(s.stunde);
    p.wort(s.tag);
    p.wort(s.woche);
    p.wahr(s.fixiert);
    // The count is written even when there are no substitutions, as the reader expects it behind
    // each lesson.
    p.wort(static_cast<int>(s.vertretungen.size()));
    for (const kvl::Vertretung& v : s.vertretungen) {
        p.zahl32(v.datum);
        p.zahl32(v.adhocDatum);
        p.wort(v.lehrer);
        p.wort(v.raum);
        p.wort(v.fach);
        p.text(v.lehrerInfo, 82);
        p.text(v.klassenInfo, 82);
        p.wahr(v.frei);
        p.wahr(v.gueltig);
        p.wahr(v.angerechnet);
        p.wort(v.vNr);
        p.wort(v.vonNr);
        p.wort(v.zuNr);
    }
}

void schreibeKurs(Puffer& p, const kvl::Kurs& k)
{
    // Version 1 stands apart from the rest: with three versions one word goes here and two follow
    // behind the reserved list. An empty list still yields a 0, so that the fields behind it keep
    // their place.
    p.wort(k.stunden.empty() ? 0 : k.stunden.front());
    p.wort(k.lehrer);
    p.wort(k.kopplung);
    p.wort(k.fach);
    p.liste(k.klassen);
    p.liste(k.raeume);
    p.wort(0); // the reserved list, empty
    for (std::size_t w = 1; w < k.stunden.size(); ++w)
        p.wort(k.stunden[w]);
    p.wort(static_cast<int>(k.setzungen.size()));
    for (const kvl::Setzung& s : k.setzungen)
        schreibeSetzung(p, s);
    p.text(k.info, 32);
    p.wort(k.faktor);
    p.wort(k.einzelstunden);
    p.wahr(k.nichtVerplanen);
    p.wahr(k.nichtZaehlenKlasse);
    p.wahr(k.nichtZaehlenLehrer);
    p.raster(k.sperrung);
    p.wort(k.stundenProTag);
    p.wort(k.tabelle);
    for (const std::uint16_t f : k.farbe)
        p.wort(f);
}

} // namespace

QByteArray KvlSchreiber::schreibe(const kvl::Schule& s, QString* fehlend)
{
    Puffer p;
    p.fehlend = fehlend;
    // Only a starting size to save reallocations; the array grows beyond it as needed.
    p.daten.reserve(10000);
    p.wort(kvl::versionsWort);
    // What the older editions keep in the settings block means nothing here; they read ones.
    for (int i = 0; i < 222; ++i)
        p.zahl32(1);
    p.wort(s.wochen);
    // Both lists are read with the same index, so `kursSperrung` must be at least as long as
    // `grunddatenSperrung`, and the latter must have `wochen` entries.
    for (std::size_t w = 0; w < s.grunddatenSperrung.size(); ++w) {
        p.raster(s.grunddatenSperrung[w]);
        p.raster(s.kursSperrung[w]);
    }
    // The array is in the order of kvl::Art, which is also the order of the sections in the file.
    for (const std::vector<QString>& liste : s.kuerzel) {
        p.wort(static_cast<int>(liste.size()));
        for (const QString& k : liste)
            p.text(k, 12);
    }
    schreibeGrunddaten(p, s);
    p.wort(static_cast<int>(s.kurse.size()));
    for (const kvl::Kurs& k : s.kurse)
        schreibeKurs(p, k);
    // Teachers, classes, rooms: the three lists look alike in the file, and only their order tells
    // them apart.
    for (const std::vector<kvl::Fehl>* fehle : {&s.fehlLehrer, &s.fehlKlassen, &s.fehlRaeume}) {
        p.wort(static_cast<int>(fehle->size()));
        for (const kvl::Fehl& f : *fehle) {
            p.zahl32(f.datum);
            p.wort(f.element);
            p.wort(f.zeit);
            p.text(f.grund, 2);
        }
    }
    // Three zero words are the six closing bytes without which the reader calls the file too
    // short.
    for (int i = 0; i < 3; ++i)
        p.wort(0);
    return p.daten;
}
