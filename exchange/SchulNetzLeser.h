#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One teaching assignment of the school-administration program's text file.
struct SchulNetzZeile {
    int zeile = 0; // in the file, from 1
    int stunden = 0;
    QString klasse;
    QString lehrer;
    QString fach;
    QString info;
};

// Cuts the text into lines at LF (a CR before it goes too) and the lines into fields at ";",
// taking each field as it stands. Lines of fewer than 34 fields are passed over.
class SchulNetzLeser {
public:
    static constexpr int feldZahl = 34;

    static std::vector<SchulNetzZeile> lies(QStringView text);
    // A leading decimal integer: blanks before it skipped, a sign taken, the rest ignored; 0 when
    // there is none. Beyond the 16 bits that every file of weekly lessons uses, it stops there.
    static int stunden(QStringView feld);
};
