#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Textmass;

// A word of a free text (a remark, a reason), measured when a print's snapshot is taken, so
// that the pages can break the text into the width they give it without measuring again.
struct Druckwort {
    QString text;
    double breite = 0;
    bool neueZeile = false; // the text broke the line before this word
};

// A free text as the snapshot measured it: whole and word by word.
struct Drucktext {
    QString text;
    double breite = 0;
    std::vector<Druckwort> woerter;
};

namespace druckwort {

// The text's words, each paragraph starting a line. No page shows more than `hoechstensZeichen`
// characters of one text, so a huge one costs no more than that.
std::vector<Druckwort> woerter(const QString& text, const Textmass& mass);
constexpr qsizetype hoechstensZeichen = 100000;
// Measured word by word only when wider than `schmalsteSpalte`, the narrowest its column gets:
// a narrower text never breaks.
Drucktext text(const QString& text, const Textmass& mass, double schmalsteSpalte = 0);
// The text as it is where it fits in `breite`, else broken as below.
QStringList zeilen(const Drucktext& text, double breite, double leerBreite, int hoechstens);
// The words broken into lines no wider than `breite`; a word wider than that stands alone.
QStringList umbrochen(const std::vector<Druckwort>& woerter, double breite, double leerBreite);
// Likewise, in at most `hoechstens` lines: the last of them ends with "…" when the text goes on.
QStringList umbrochen(const std::vector<Druckwort>& woerter, double breite, double leerBreite, int hoechstens);

} // namespace druckwort
