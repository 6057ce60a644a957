#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class Textmass;

// A table cell's text measured word by word when the snapshot is made, so that the page plan
// breaks it into the lines of its column with the print's own measure, whatever width the column
// gets on the page. Only the words that `hoechsteZeilen` lines of `hoechsteBreite` could ever show
// are measured: a text of any length costs no more than that.
class Zellumbruch {
public:
    // A word is as wide as its characters, each measured once: a text of thousands of words costs
    // no more than its length.
    class Zeichenmass {
    public:
        explicit Zeichenmass(const Textmass& mass) : mass_(mass) {}
        const Textmass& mass() const { return mass_; }
        double breite(const QString& wort);

    private:
        const Textmass& mass_;
        QHash<char32_t, double> breiten_;
    };

    Zellumbruch(const QString& text, Zeichenmass& mass, double hoechsteBreite, int hoechsteZeilen);

    // The text broken at its blanks into at most `zeilen` lines of `breite`, each a blank short of
    // the column's edge; the text itself where it fits. A word wider than the column has a line of
    // its own, and the last line takes the rest of the text: drawing cuts both with "…".
    QStringList zeilen(double breite, int zeilen) const;

private:
    QString text_;
    QStringList woerter_;
    std::vector<double> breiten_;
    double leer_ = 0;
    double ganz_ = 0;
};
