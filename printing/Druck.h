#pragma once

#include "Druckgrundlage.h"
#include "Druckkopf.h"
#include "Seitenmass.h"

#include <QRectF>

class Druckmaler;
class QPainter;

// One print, made when the user prints: an immutable snapshot of everything it shows, built on
// the GUI thread from the records. `plane` paginates it once into the print's typed page plan;
// `zeichne` draws page n from the snapshot and the plan alone, so a page may be drawn on any
// thread and any device (printer, preview, PDF) and never reads the model or a widget.
//
// A new print derives from this class: its constructor (or a builder beside it) takes the
// snapshot, `planeSeiten` fills its own plan and answers the page count, `zeichneSeite` draws a
// page's body with the painter's helpers. The head of the page is the frame's.
//
// Nothing a print plans lies outside the printable rectangle. A print whose layout is wider
// answers `breiteFuer`, and the frame draws the whole print scaled by one factor to fit (text
// stays text, as vector and searchable), but no further than the floor: no text on paper smaller
// than `kleinsteSchriftPunkte`. The school's margins stay their length on paper at any factor.
//
// The contract with each print: `plane` asks `breiteFuer` with the width at factor 1; where fitting
// its answer would go below the floor, the factor stays at the floor and `breiteFuer` is asked once
// more with the width at the floor (the print's state follows its last answer). `planeSeiten` then
// gets the page at that factor, and `mass().nutzbareBreite()` (in the print's own units) may be
// smaller than what `breiteFuer` answered: the print continues what does not fit on following
// pages in reading order, its heads repeated on each. What a page must hold side by side (a grid's
// labels and one element's or day's column) narrows to the page (`spaltenausgleich::passeEin`), its
// texts cut with "…": no column is wider than the page less its margins.
class Druck {
public:
    Druck(Druckgrundlage grundlage, Druckkopf kopf);
    virtual ~Druck() = default;
    Druck(const Druck&) = delete;
    Druck& operator=(const Druck&) = delete;

    // Paginates for the printable rectangle (points, in the painter's coordinates); at least 1 page.
    int plane(const QRectF& druckbereich);
    int seiten() const { return seiten_; }
    const Seitenmass& mass() const { return mass_; }
    const Druckgrundlage& grundlage() const { return grundlage_; }
    // The one factor every page is drawn with; 1 where the layout fits the printable width.
    double faktor() const { return faktor_; }
    // No text on paper is smaller than this.
    static constexpr double kleinsteSchriftPunkte = 6;

    // Page `seite` (from 1) on a painter whose unit is one point.
    void zeichne(QPainter& painter, int seite) const;

protected:
    virtual int planeSeiten(const Seitenmass& mass) = 0;
    virtual void zeichneSeite(Druckmaler& maler, int seite) const = 0;
    // The width the layout needs right of the left margin when `verfuegbar` points are there, in
    // points; a print whose columns give way narrows them first (their texts then wrap or are
    // cut). 0 (the default) where the layout always fits.
    virtual double breiteFuer(double verfuegbar);
    // The smallest text the print draws, as a share of the print font's size: the floor of the
    // factor keeps that text readable. 1 (the default) where all text is in the print font.
    virtual double kleinsteSchrift() const;

    const Druckkopf& kopf() const { return kopf_; }

private:
    Druckgrundlage grundlage_;
    Druckkopf kopf_;
    Seitenmass mass_;
    int seiten_ = 1;
    double faktor_ = 1;

    double untergrenze() const;
};
