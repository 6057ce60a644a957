#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The content of an exchange file as plain values, exactly as the file holds it: what the reader
// has checked and the writer writes. References are element numbers (1 to n within their kind,
// by position in the kind's abbreviation list); `kvl::ohne` stands for none.
namespace kvl {

inline constexpr int ohne = 32767;
inline constexpr std::int16_t versionsWort = -300;

// One bit per cell of one plan version: word d for day d (Monday first), bit p - 1 for period p.
using Raster = std::array<std::uint16_t, 7>;

// Seconds since 1904-01-01 00:00:00 UTC.
using Datum = std::uint32_t;

struct Lehrer {
    QString info;
    std::vector<int> soll; // W
    int raum = ohne;
    std::vector<int> faecher;
    std::vector<Raster> sperrung; // W
    std::vector<Raster> belegung; // W, written for the older editions, never read back
    int vStunden1 = 0;
    int vStunden2 = 0;
    Datum letzteAenderung = 0;
    bool tagFrei = false;
};

struct Klasse {
    QString info;
    std::vector<int> soll;
    int raum = ohne;
    int klassenlehrer1 = ohne;
    int klassenlehrer2 = ohne;
    std::vector<Raster> sperrung;
    std::vector<Raster> belegung;
    bool kopplungenDoppelt = false;
    Datum letzteAenderung = 0;
};

struct Raum {
    QString info;
    std::vector<Raster> sperrung;
    std::vector<Raster> belegung;
    Datum letzteAenderung = 0;
};

struct UV {
    bool fachorientiert = true;
    QString info;
    std::vector<int> zeilen; // subjects or teachers, by the flag
    std::vector<int> klassen;
};

struct Vertretung {
    Datum datum = 0;
    Datum adhocDatum = 0;
    int lehrer = ohne;
    int raum = ohne;
    int fach = ohne;
    QString lehrerInfo;
    QString klassenInfo;
    bool frei = false;
    bool gueltig = false;
    bool angerechnet = false;
    int vNr = 0;
    int vonNr = 0;
    int zuNr = 0;
};

struct Setzung {
    int raum = ohne;
    int stunde = 1;
    int tag = 1;
    int woche = 1;
    bool fixiert = false;
    std::vector<Vertretung> vertretungen;
};

struct Kurs {
    std::vector<int> stunden; // W, version 1 first
    int lehrer = ohne;
    int kopplung = ohne;
    int fach = ohne;
    std::vector<int> klassen;
    std::vector<int> raeume;
    std::vector<Setzung> setzungen;
    QString info;
    int faktor = 1;
    int einzelstunden = 0;
    bool nichtVerplanen = false;
    bool nichtZaehlenKlasse = false;
    bool nichtZaehlenLehrer = false;
    std::vector<Raster> sperrung; // W
    int stundenProTag = 1;
    int tabelle = 1;
    std::array<std::uint16_t, 3> farbe{0xFFFF, 0xFFFF, 0xFFFF};
};

struct Fehl {
    Datum datum = 0;
    int element = 0;
    std::uint16_t zeit = 0;
    QString grund;
};

// The six kinds in the file's order.
enum Art { LehrerArt, KlassenArt, KopplungsArt, FachArt, RaumArt, UVArt, artZahl };

struct Schule {
    int wochen = 1;
    std::vector<Raster> grunddatenSperrung; // W
    std::vector<Raster> kursSperrung;       // W
    std::array<std::vector<QString>, artZahl> kuerzel;
    // Basic data as many as the file holds, which may be more than there are abbreviations.
    std::vector<Lehrer> lehrer;
    std::vector<Klasse> klassen;
    std::vector<QString> kopplungen; // info
    std::vector<QString> faecher;    // info
    std::vector<Raum> raeume;
    std::vector<UV> uvs;
    std::vector<Kurs> kurse;
    std::vector<Fehl> fehlLehrer;
    std::vector<Fehl> fehlKlassen;
    std::vector<Fehl> fehlRaeume;
};

// The file's dates are noon UTC of a day; a day read back is the local calendar day of the instant.
QDate tagVon(Datum datum);
Datum datumVon(const QDate& tag);

// Between the document's 112 cell values (in cell order, day + 7 x period - 8) and the file's bits:
// a blocking grid keeps the cells holding 1, an occupation grid those holding 2 or more.
Raster raster(const std::array<int, 112>& zellen, bool alsSperrung);
QByteArray zellen(const Raster& raster);

} // namespace kvl
