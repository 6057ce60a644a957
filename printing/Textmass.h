#pragma once

#include "Papiermass.h"
#include "Zeilenumbruch.h"

#include <QFont>
#include <QString>

// Measures printed text: the program asks the print font, tests a fixed fake, so that
// pagination is the same on every machine. Used only while a print's snapshot is built.
class Textmass {
public:
    virtual ~Textmass() = default;
    // The width of the text as one line, in points (of a huge text, at least the widest page's).
    virtual double breite(const QString& text) const = 0;
    // The height of one printed line, in points; above 0.
    virtual double zeilenHoehe() const = 0;
    // The text measured word by word for breaking into its column's lines on the page.
    Zeilenumbruch umbruch(const QString& text, Zeilenumbruch::Grenzen grenzen = {}) const;
};

// The print font's own measures in points, whatever the screen: widths as paper draws them,
// and the line height at 72 dots per inch.
class Schriftmass : public Textmass {
public:
    explicit Schriftmass(const QFont& schrift);
    double breite(const QString& text) const override;
    double zeilenHoehe() const override;

private:
    QFont schrift_;
    Papiermass papier_;
};
