/*
 * Three hash tables, one per kind of owner, map a window identifier to the function that builds
 * the window, and one further function builds course windows. Makers have to be registered before
 * a window is requested; a request looks up the identifier, calls the maker and hands back its
 * result. Nothing is cached, so each successful lookup runs the maker again.
 */
#include "Fensterfabrik.h"

Fensterfabrik& Fensterfabrik::instanz()
{
    static Fensterfabrik fabrik;
    return fabrik;
}

void Fensterfabrik::registriereElementfenster(const QString& kennung, Elementmacher macher)
{
    element_.insert(kennung, std::move(macher));
}

void Fensterfabrik::registriereSchulfenster(const QString& kennung, Schulmacher macher)
{
    schule_.insert(kennung, std::move(macher));
}

void Fensterfabrik::registriereVertretungsfenster(const QString& kennung, Vertretungsmacher macher)
{
    vertretung_.insert(kennung, std::move(macher));
}

void Fensterfabrik::registriereKursfenster(Kursmacher macher)
{
    kurs_ = std::move(macher);
}

void Fensterfabrik::vergissAlle()
{
    element_.clear();
    schule_.clear();
    vertretung_.clear();
    kurs_ = nullptr;
}

QWidget* Fensterfabrik::elementfenster(const QString& kennung, Element* element) const
{
    const auto it = element_.constFind(kennung);
    // An unknown identifier and a null element give the same null, so a maker never receives a
    // null element.
    return it != element_.cend() && element ? (*it)(element) : nullptr;
}

QWidget* Fensterfabrik::schulfenster(const QString& kennung, Schule* schule, const Fensterangaben& angaben) const
{
    const auto it = schule_.constFind(kennung);
    return it != schule_.cend() && schule ? (*it)(schule, angaben) : nullptr;
}

QWidget* Fensterfabrik::vertretungsfenster(const QString& kennung, Vertretung* vertretung) const
{
    const auto it = vertretung_.constFind(kennung);
    return it != vertretung_.cend() && vertretung ? (*it)(vertretung) : nullptr;
}

QWidget* Fensterfabrik::kursfenster(Kurs* kurs, store::Record* element) const
{
    return kurs_ && kurs ? kurs_(kurs, element) : nullptr;
}
