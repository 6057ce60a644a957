#pragma once

#include <QDateTime>
#include <QString>

// The date and page line at the top of every printed page, in one of three forms: by the
// print's two options, the page number always, or date and page always.
struct Druckkopf {
    enum class Variante { nachOptionen, immerSeite, immerDatumUndSeite };

    Variante variante = Variante::nachOptionen;
    bool mitDatum = false;
    bool mitSeite = false;

    // "<date time>   Seite n", "<date time>", "Seite n" or a single blank.
    QString datumsZeile(int seite, const QDateTime& jetzt) const;
};
