/*
 * Turns a conflict into the line shown to the user, made of a text for its kind and a text for the
 * record in the way. Kind and record can be set independently of each other, so both are checked
 * before use, and a mismatch yields "Fehler" instead of a bad index or cast.
 */
#include "Konflikt.h"

#include "Records.h"

#include <array>

namespace {
// Indexed by the number of the KonfliktArt, so order and length must follow that enum.
constexpr std::array<const char*, 11> artTexte = {
    "besetzt",
    "besetzt",
    "gekoppelter Kurs besetzt",
    "kein Raum frei",
    "fixiert",
    "fixiert",
    "gesperrt",
    "Kurs gesperrt",
    "gekoppeltes Element gesperrt",
    "gekoppelter Kurs fixiert",
    "gekoppelter Kurs gesperrt",
};

bool gueltig(std::int64_t art)
{
    // Guards the table access: the kind can be any number, and 11 or -1 would lie outside the 11
    // entries.
    return art >= 0 && art < static_cast<std::int64_t>(artTexte.size());
}

const QString fehler = QStringLiteral("Fehler");
} // namespace

Setzung* Konflikt::setzung() const
{
    return element_ && element_->is<Setzung>() ? static_cast<Setzung*>(element_) : nullptr;
}

QString Konflikt::info() const
{
    // With the version the line reads like "besetzt: {2} ...", without it "besetzt: ...".
    if (mitVersion_)
        return QStringLiteral("%1: {%2} %3").arg(artText(), QString::number(woche_), elementText());
    return QStringLiteral("%1: %2").arg(artText(), elementText());
}

QString Konflikt::artText() const
{
    return gueltig(kArt_) ? QString::fromUtf8(artTexte[static_cast<std::size_t>(kArt_)]) : fehler;
}

// A record of another kind than the conflict names (a window's own record gone wrong) reads as
// "Fehler" too, rather than as an empty line.
QString Konflikt::elementText() const
{
    if (!gueltig(kArt_) || !element_)
        return fehler;
    switch (static_cast<KonfliktArt>(kArt_)) {
    case KonfliktArt::keinRaumFrei:
    case KonfliktArt::kursGesperrt:
    case KonfliktArt::partnerKursGesperrt:
        return element_->is<Kurs>() ? static_cast<const Kurs*>(element_)->langZeile() : fehler;
    case KonfliktArt::gesperrt:
    case KonfliktArt::partnerElementGesperrt:
        return element_->is<Planelement>() ? static_cast<const Planelement*>(element_)->kuerzel() : fehler;
    // The remaining valid kinds, 0, 1, 2, 4, 5 and 9, all name a lesson.
    default:
        return setzung() ? setzung()->langZeileMitRaum() : fehler;
    }
}
