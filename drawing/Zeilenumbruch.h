#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

// The one rule by which every print breaks a text into the lines of its column: at its blanks and
// where the text itself starts a new line, each line a blank short of the column's edge so that
// it never touches the text beside it. A word wider than the column has a line of its own, and the
// last line allowed takes the rest of the text: drawing cuts both with "…". A text without a word
// takes no line, so that an empty remark adds nothing to its row.
//
// The text is measured word by word once, when it is taken (a print: when its snapshot is made),
// so breaking it into any width measures nothing; and only as far as its widest column could show
// in its most lines, so that a text of any length costs no more than that.
class Zeilenumbruch {
public:
    using Mass = std::function<double(const QString&)>;
    static constexpr double unbegrenzt = std::numeric_limits<double>::max();

    struct Grenzen {
        // The narrowest the text's column gets: a text no wider that starts no new line is not
        // measured word by word, since it never breaks.
        double schmalste = 0;
        double breiteste = unbegrenzt;
        int zeilen = std::numeric_limits<int>::max();
    };

    Zeilenumbruch() = default;
    Zeilenumbruch(const QString& text, const Mass& mass, Grenzen grenzen);

    const QString& text() const { return text_; }
    // The whole text as one line.
    double breite() const { return ganz_; }
    // The text itself where it fits `breite` on one line, else its lines, at most `hoechstens`;
    // none for a text of blanks and line breaks alone.
    QStringList zeilen(double breite, int hoechstens = std::numeric_limits<int>::max()) const;
    // The widest word as measured (the whole text where it was not measured word by word): the
    // narrowest its column may get without cutting a word.
    double breitestesWort() const;

private:
    struct Wort {
        QString text;
        double breite = 0;
        bool neueZeile = false; // the text starts a new line before this word
    };
    QString text_;
    double ganz_ = 0;
    double leer_ = 0;
    bool mehrzeilig_ = false;
    bool ohneWort_ = true;
    std::vector<Wort> woerter_;
};
