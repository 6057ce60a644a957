/*
 * Turns the bytes of an exchange file into plain values in a single forward pass. Leser owns the
 * position and checks every read against the end of the data; Dateileser calls it in exactly the
 * order of the fields, since nothing in the file marks where a field begins. The number of plan
 * versions from the header sets the length of many later fields, so the header comes first. Any
 * misfit throws and ends the pass, and the public `lies` returns either the complete school or an
 * error.
 */
#include "KvlLeser.h"

#include "MacRoman.h"


namespace {

// Thrown inside the reader only; `lies` turns it into the user's message.
struct Beschaedigt {
    QString grund;
};

// The block is passed over unread, so this length must stay equal to what KvlSchreiber writes
// there, or everything after it shifts.
constexpr int einstellungsBytes = 888;

// A position in the file that every read moves on, and the part of the file being read, for the
// message when something does not fit.
class Leser {
public:
    explicit Leser(QByteArrayView daten) : daten_(daten) {}

    void setzeTeil(const QString& teil) { teil_ = teil; }
    const QString& teil() const { return teil_; }
    qsizetype position() const { return position_; }

    [[noreturn]] void beschaedigt(const QString& grund) const
    {
        // The byte told is where the position stands: at the start of a read that did not fit, but
        // behind a value that was read and then found out of range.
        throw Beschaedigt{QStringLiteral("%1 (%2, Byte %3).").arg(grund, teil_).arg(position_)};
    }

    void ueberspringe(qsizetype n)
    {
        // Compared with what is left rather than by adding to the position, so a large `n` cannot
        // overflow. The position moves only after the test and so never passes the end.
        if (n > daten_.size() - position_)
            beschaedigt(QStringLiteral("Sie endet zu früh"));
        position_ += n;
    }

    std::uint16_t wort()
    {
        ueberspringe(2);
        // The high byte comes first. The bytes FE D4 give 0xFED4 = 65236, which `zahl16` turns
        // into -300.
        return static_cast<std::uint16_t>((byte(position_ - 2) << 8) | byte(position_ - 1));
    }
    int zahl16() { return static_cast<std::int16_t>(wort()); }
    int zahl32()
    {
        // The high word needs its own statement: both reads move the position, and C++ does not
        // fix which operand of | is evaluated first.
        const std::uint32_t hoch = wort();
        return static_cast<std::int32_t>((hoch << 16) | wort());
    }
    kvl::Datum datum()
    {
        const std::uint32_t hoch = wort();
        return (hoch << 16) | wort();
    }
    bool wahr()
    {
        ueberspringe(1);
        return byte(position_ - 1) != 0;
    }

    QString text(int breite)
    {
        const qsizetype anfang = position_;
        ueberspringe(breite);
        // The first byte is the length and counts towards `breite`, so a field of 32 holds at most
        // 31 characters. The whole field is passed over whatever the length, and bytes behind the
        // text are ignored.
        const int laenge = byte(anfang);
        if (laenge > breite - 1)
            beschaedigt(QStringLiteral("Ein Text ist länger als sein Feld"));
        return MacRoman::dekodiere(daten_.sliced(anfang + 1, laenge));
    }

    kvl::Raster raster()
    {
        kvl::Raster r{};
        for (std::uint16_t& w : r)
            w = wort();
        return r;
    }

    // A count, checked against what is left of the file: each entry takes at least `mindestens` bytes.
    int anzahl(qsizetype mindestens)
    {
        const int n = zahl16();
        if (n < 0)
            beschaedigt(QStringLiteral("Eine Anzahl ist negativ"));
        // Tested before the caller makes room for the entries, so a damaged count cannot ask for
        // more of them than the file could hold. With 12 bytes each, a count of 100 needs 1200
        // bytes left. Entries with lists of their own may be longer, so their reads are still
        // checked one by one.
        if (n * mindestens > daten_.size() - position_)
            beschaedigt(QStringLiteral("Sie endet zu früh"));
        return n;
    }

    std::vector<int> zahlen(int n)
    {
        std::vector<int> z;
        z.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            z.push_back(zahl16());
        return z;
    }
    // The list brings its own count; `zahlen` alone is for values whose number is already known,
    // such as one for each plan version.
    std::vector<int> liste() { return zahlen(anzahl(2)); }

    std::vector<kvl::Raster> raster(int n)
    {
        std::vector<kvl::Raster> r;
        r.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            r.push_back(raster());
        return r;
    }

    int imBereich(int wert, int von, int bis, const QString& was)
    {
        // Both bounds are allowed values.
        if (wert < von || wert > bis)
            beschaedigt(QStringLiteral("%1 %2 liegt nicht zwischen %3 und %4").arg(was).arg(wert).arg(von).arg(bis));
        return wert;
    }

private:
    int byte(qsizetype i) const { return static_cast<unsigned char>(daten_[i]); }

    QByteArrayView daten_;
    qsizetype position_ = 0;
    QString teil_;
};

// Reads the sections in file order; W is known once the header is read.
class Dateileser {
public:
    explicit Dateileser(QByteArrayView daten) : l_(daten) {}

    kvl::Schule lies()
    {
        kopf();
        static const char* const kuerzelTeile[] = {"Lehrerkürzel", "Klassenkürzel", "Kopplungskürzel",
                                                   "Fachkürzel", "Raumkürzel", "UV-Tabellenkürzel"};
        for (int art = 0; art < kvl::artZahl; ++art) {
            l_.setzeTeil(QString::fromUtf8(kuerzelTeile[art]));
            auto& liste = s_.kuerzel[static_cast<std::size_t>(art)];
            // An abbreviation takes 12 bytes, the length byte and up to 11 characters.
            const int n = l_.anzahl(12);
            liste.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                liste.push_back(l_.text(12));
        }
        grunddaten();
        kurse();
        fehle(s_.fehlLehrer, QStringLiteral("Fehlzeiten der Lehrer"));
        fehle(s_.fehlKlassen, QStringLiteral("Fehlzeiten der Klassen"));
        fehle(s_.fehlRaeume, QStringLiteral("Fehlzeiten der Räume"));
        l_.setzeTeil(QStringLiteral("Dateiende"));
        // These six bytes must be there but are not interpreted; a file cut off just before them
        // counts as damaged.
        l_.ueberspringe(6);
        // A member is not moved by a plain return, hence the explicit move. It leaves `s_`
        // emptied, so a Dateileser serves for one call.
        return std::move(s_);
    }

private:
    void kopf()
    {
        l_.setzeTeil(QStringLiteral("Kopf"));
        // The two extra bytes are the version word, which KvlLeser::lies has already looked at.
        l_.ueberspringe(2 + einstellungsBytes);
        w_ = l_.imBereich(l_.zahl16(), 1, KvlLeser::maximaleWochen, QStringLiteral("Die Zahl der Planversionen"));
        s_.wochen = w_;
        l_.setzeTeil(QStringLiteral("Sperrungen der Schule"));
        for (int w = 0; w < w_; ++w) {
            // The two grids alternate version by version; they are not two blocks one after the
            // other.
            s_.grunddatenSperrung.push_back(l_.raster());
            s_.kursSperrung.push_back(l_.raster());
        }
    }

    void grunddaten()
    {
        l_.setzeTeil(QStringLiteral("Grunddaten der Lehrer"));
        // The smallest teacher: 32 for the info, 2 for the room, 2 for the count of subjects, 8
        // for the two counters, 4 for the date and 1 for the flag make 49. Each version adds 2 for
        // the load and 14 for each of two grids, so one version needs 79. A field added to the
        // record must be added here too.
        s_.lehrer.resize(static_cast<std::size_t>(l_.anzahl(49 + 30 * w_)));
        for (kvl::Lehrer& e : s_.lehrer) {
            e.info = l_.text(32);
            e.soll = l_.zahlen(w_);
            e.raum = l_.zahl16();
            e.faecher = l_.liste();
            e.sperrung = l_.raster(w_);
            e.belegung = l_.raster(w_);
            e.vStunden1 = l_.zahl32();
            e.vStunden2 = l_.zahl32();
            e.letzteAenderung = l_.datum();
            e.tagFrei = l_.wahr();
        }
        l_.setzeTeil(QStringLiteral("Grunddaten der Klassen"));
        // Fixed part 32 + 3 x 2 + 1 + 4 = 43; each version adds 2 + 14 + 14 = 30.
        s_.klassen.resize(static_cast<std::size_t>(l_.anzahl(43 + 30 * w_)));
        for (kvl::Klasse& e : s_.klassen) {
            e.info = l_.text(32);
            e.soll = l_.zahlen(w_);
            e.raum = l_.zahl16();
            e.klassenlehrer1 = l_.zahl16();
            e.klassenlehrer2 = l_.zahl16();
            e.sperrung = l_.raster(w_);
            e.belegung = l_.raster(w_);
            // Here the flag stands before the date, while the teacher's record has it after the
            // date.
            e.kopplungenDoppelt = l_.wahr();
            e.letzteAenderung = l_.datum();
        }
        infos(s_.kopplungen, QStringLiteral("Grunddaten der Kopplungen"));
        infos(s_.faecher, QStringLiteral("Grunddaten der Fächer"));
        l_.setzeTeil(QStringLiteral("Grunddaten der Räume"));
        // The info and the date make 36, the two grids 28 for each version; rooms have no target
        // load.
        s_.raeume.resize(static_cast<std::size_t>(l_.anzahl(36 + 28 * w_)));
        for (kvl::Raum& e : s_.raeume) {
            e.info = l_.text(32);
            e.sperrung = l_.raster(w_);
            e.belegung = l_.raster(w_);
            e.letzteAenderung = l_.datum();
        }
        l_.setzeTeil(QStringLiteral("Grunddaten der UV-Tabellen"));
        // The flag, the info and two empty lists: 1 + 32 + 2 + 2 = 37.
        s_.uvs.resize(static_cast<std::size_t>(l_.anzahl(37)));
        for (kvl::UV& e : s_.uvs) {
            e.fachorientiert = l_.wahr();
            e.info = l_.text(32);
            e.zeilen = l_.liste();
            e.klassen = l_.liste();
        }
    }

    void infos(std::vector<QString>& ziel, const QString& teil)
    {
        l_.setzeTeil(teil);
        ziel.resize(static_cast<std::size_t>(l_.anzahl(32)));
        for (QString& info : ziel)
            info = l_.text(32);
    }

    void kurse()
    {
        l_.setzeTeil(QStringLiteral("Kurse"));
        // 16 for each version is 2 for the lessons and 14 for the blocking grid; 63 is everything
        // else with all lists empty.
        s_.kurse.resize(static_cast<std::size_t>(l_.anzahl(63 + 16 * w_)));
        int nr = 0;
        for (kvl::Kurs& k : s_.kurse) {
            // Set anew for each course, so that a message names the course, counted from 1, in
            // which reading stopped.
            l_.setzeTeil(QStringLiteral("Kurs %1").arg(++nr));
            kurs(k);
        }
    }

    void kurs(kvl::Kurs& k)
    {
        // Only version 1 stands here; the other versions follow behind the three lists. Together
        // they give exactly `w_` values, and with one version the later loop reads nothing.
        k.stunden.push_back(l_.zahl16());
        k.lehrer = l_.zahl16();
        k.kopplung = l_.zahl16();
        k.fach = l_.zahl16();
        k.klassen = l_.liste();
        k.raeume = l_.liste();
        // A third list of 16-bit values whose content is not kept. Its count still has to be read
        // to know how far to skip.
        l_.ueberspringe(2 * qsizetype(l_.anzahl(2)));
        for (int w = 1; w < w_; ++w)
            k.stunden.push_back(l_.zahl16());
        // Four words, a flag and the count of substitutions: 8 + 1 + 2 = 11.
        k.setzungen.resize(static_cast<std::size_t>(l_.anzahl(11)));
        for (kvl::Setzung& s : k.setzungen)
            setzung(s);
        k.info = l_.text(32);
        k.faktor = l_.zahl16();
        k.einzelstunden = l_.zahl16();
        k.nichtVerplanen = l_.wahr();
        k.nichtZaehlenKlasse = l_.wahr();
        k.nichtZaehlenLehrer = l_.wahr();
        k.sperrung = l_.raster(w_);
        k.stundenProTag = l_.zahl16();
        k.tabelle = l_.zahl16();
        for (std::uint16_t& f : k.farbe)
            f = l_.wort();
    }

    void setzung(kvl::Setzung& s)
    {
        s.raum = l_.zahl16();
        s.stunde = l_.imBereich(l_.zahl16(), 1, 16, QStringLiteral("Die Stunde"));
        s.tag = l_.imBereich(l_.zahl16(), 1, 7, QStringLiteral("Der Tag"));
        // Held against the general limit, not against `w_`, so a lesson may name a later version
        // than the header announces. KvlPruefung tests that case against the school's own limit.
        s.woche = l_.imBereich(l_.zahl16(), 1, KvlLeser::maximaleWochen, QStringLiteral("Die Planversion"));
        s.fixiert = l_.wahr();
        // Two dates 8, three references 6, two texts 164, three flags 3 and three numbers 6 make
        // 187.
        s.vertretungen.resize(static_cast<std::size_t>(l_.anzahl(187)));
        for (kvl::Vertretung& v : s.vertretungen) {
            v.datum = l_.datum();
            v.adhocDatum = l_.datum();
            v.lehrer = l_.zahl16();
            v.raum = l_.zahl16();
            v.fach = l_.zahl16();
            v.lehrerInfo = l_.text(82);
            v.klassenInfo = l_.text(82);
            v.frei = l_.wahr();
            v.gueltig = l_.wahr();
            v.angerechnet = l_.wahr();
            v.vNr = l_.zahl16();
            v.vonNr = l_.zahl16();
            v.zuNr = l_.zahl16();
        }
    }

    void fehle(std::vector<kvl::Fehl>& ziel, const QString& teil)
    {
        l_.setzeTeil(teil);
        ziel.resize(static_cast<std::size_t>(l_.anzahl(10)));
        for (kvl::Fehl& f : ziel) {
            f.datum = l_.datum();
            f.element = l_.zahl16();
            f.zeit = l_.wort();
            // A field of two bytes is the length and one character, so the reason is empty or a
            // single character.
            f.grund = l_.text(2);
        }
    }

    Leser l_;
    kvl::Schule s_;
    int w_ = 1;
};

} // namespace

std::variant<kvl::Schule, Austauschfehler> KvlLeser::lies(QByteArrayView daten)
{
    // With fewer than two bytes there is no version to judge; the reader below then reports that
    // the file ends too early.
    if (daten.size() >= 2) {
        const int version = static_cast<std::int16_t>((static_cast<unsigned char>(daten[0]) << 8) |
                                                      static_cast<unsigned char>(daten[1]));
        const QString titel = QStringLiteral("Falsche Dateiversion");
        // Version numbers run downwards: -299 is greater than -300 and so older, -301 is newer.
        if (version > kvl::versionsWort)
            return Austauschfehler{titel, QStringLiteral("Die Kavelodatei ist zu alt. Daten der Programmversion 3.x.x "
                                                    "werden benötigt.")};
        if (version < kvl::versionsWort)
            return Austauschfehler{titel, QStringLiteral("Die Kavelodatei ist zu neu. Daten der Programmversion 3.x.x "
                                                    "werden benötigt.")};
    }
    // What was read before a failure is discarded with the Dateileser, so a half-read school never
    // reaches the caller.
    try {
        return Dateileser(daten).lies();
    } catch (const Beschaedigt& b) {
        return Austauschfehler{QStringLiteral("Die Datei kann nicht importiert werden."),
                          QStringLiteral("Die Datei ist beschädigt: ") + b.grund +
                              QStringLiteral(" Die Schule bleibt, wie sie war.")};
    }
}
