#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The school's fonts and the sizes that follow from them. A column is always
// as wide as its widest entry in the font the user chose, measured as one
// line of text. Measuring needs a QGuiApplication.
class Schriften {
public:
    // The plan cell sizes that follow from the school's plan font.
    struct PlanMasse {
        double planHoehe = 0;      // height of one text line of a plan cell
        double planBreite = 0;     // widest abbreviation, at least "A"
        double planWertBreite = 0; // width of a value column
    };

    // A font stored as QFont::toString(). A text that makes no font (empty,
    // damaged, no size) gives the system font, so that plans, prints and
    // choosers always have one.
    static QFont schrift(const QString& gespeichert);

    static double textBreite(const QFont& schrift, const QString& text);
    // The widest of the starting text and the given texts; an empty text
    // never widens the column.
    static double groessteBreite(const QFont& schrift, const QString& anfang, const QStringList& texte);

    static double kuerzelBreiteFuerFont(const QFont& schrift, const QStringList& kuerzel);
    static double infoBreiteFuerFont(const QFont& schrift, const QStringList& infos);
    static double zeitBreiteFuerFont(const QFont& schrift, const QStringList& zeitTexte);
    static double stundenBreiteFuerFont(const QFont& schrift);
    // The width of a sample value chosen by the integer digits, formatted
    // with the school's number format.
    static double wertBreiteFuerFont(const QFont& schrift, int vorkommaStellen, const QString& wertFormat);
    // The sample value that width is measured on.
    static QString wertBeispiel(int vorkommaStellen, const QString& wertFormat);
    // The line height of printed text in the school's print font.
    static double hoeheFuerFont(const QFont& druckSchrift);

    // Measured in the bold form of the plan font; `kuerzel` are those of all
    // teachers, classes, couplings, subjects and rooms.
    static PlanMasse planMasse(const QFont& planSchrift, const QStringList& kuerzel,
                               const QString& wertFormat, int teiler);
};
