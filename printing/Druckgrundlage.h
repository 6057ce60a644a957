#pragma once

#include "ModelFwd.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>

class Textmass;

// What every print takes from the school when the user prints, on the GUI thread: the print font
// and its line height, the margins, the names of the page head, the period labels of the version
// being edited and the widest abbreviation of each element kind. Pages are drawn from this copy
// alone, never from the records.
struct Druckgrundlage {
    // Element kinds with abbreviation widths.
    enum Art { lehrer, klassen, kopplungen, faecher, raeume, arten };

    QFont schrift;
    double zeilenHoehe = 12;
    double linkerRand = 0; // cm
    double obererRand = 0; // cm
    QString dokumentName;
    QString schulName;
    int maximaleWochen = 1;
    int aktuelleWoche = 1;
    // The label of period 1 to 16 at index 0 to 15; empty where the version has none.
    QStringList zeitTexte;
    // The widest abbreviation of each kind, at least that of "A"; nothing added. Like the period
    // labels' width, never more than 144 points (2 inches) or eleven "W" of the print font, where
    // that is wider: a longer text is cut in its column.
    std::array<double, arten> kuerzelBreite{};
    // The widest of "AAAA" and the period labels; the width of "Mo".
    double zeitBreite = 0;
    double tagBreite = 0;
    // The list prints' value column (a sample value of the school's integer digits in its number
    // format) and hour-count column ("555"); nothing added.
    double wertBreite = 0;
    double stundenBreite = 0;

    static Druckgrundlage von(const Schule& schule, const QString& dokumentName, const QString& schulName,
                              const Textmass& mass);
    // The print font the school keeps, or the system's where it keeps none that works.
    static QFont druckSchrift(const Schule& schule);

    // Line 1 of the page head: the document's name, with the version being edited in braces when
    // the school has more than one, three blanks and the school's name.
    QString kopfName() const;
};
