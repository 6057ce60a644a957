/*
 * Runs a modal chooser over the elements of one kind and returns the choice as a list, whichever
 * dialog was used. The kind number selects the offered elements and the label through two parallel
 * switches, which have to be kept in step when a kind is added.
 */
#include "Elementwahl.h"

#include "KuerzelOhneController.h"
#include "KuerzelWahlController.h"
#include "Records.h"

#include <QGuiApplication>

#include <memory>

std::vector<Element*> Elementwahl::angebot(const Schule* schule, int art)
{
    switch (art) {
    case Element::LehrerArt: return alsElemente(schule->lehrer());
    case Element::KlasseArt: return alsElemente(schule->klassen());
    case Element::KopplungArt: return alsElemente(schule->kopplungen());
    case Element::FachArt: return alsElemente(schule->faecher());
    case Element::RaumArt: return alsElemente(schule->raeume());
    default: return alsElemente(schule->uvs());
    }
}

QString Elementwahl::name(int art)
{
    switch (art) {
    case Element::LehrerArt: return QStringLiteral("Lehrer");
    case Element::KlasseArt: return QStringLiteral("Klassen");
    case Element::KopplungArt: return QStringLiteral("Kopplungen");
    case Element::FachArt: return QStringLiteral("Fächer");
    case Element::RaumArt: return QStringLiteral("Räume");
    default: return QStringLiteral("UV-Tabellen");
    }
}

std::vector<Element*> Elementwahl::waehle(const Schule* schule, int art, QWidget* hauptFenster)
{
    // Read once, before the dialog opens: the key may be up again when it closes, and the same
    // answer must decide which dialog is built and which getter is asked.
    const bool mehrere = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    std::unique_ptr<KuerzelDialog> wahl;
    if (mehrere)
        wahl = std::make_unique<KuerzelWahlController>(schule, angebot(schule, art), std::vector<Element*>{},
                                                       hauptFenster);
    else
        wahl = std::make_unique<KuerzelOhneController>(schule, angebot(schule, art), nullptr, hauptFenster);
    wahl->setWindowModality(Qt::WindowModal);
    if (wahl->exec() != 1)
        return {};
    if (mehrere)
        return wahl->gewaehlteElemente();
    Element* gewaehlt = wahl->gewaehltesElement();
    // A null choice becomes an empty list, not a list holding null, since
    // `Elementfensterbefehl::zeige` dereferences a single entry.
    return gewaehlt ? std::vector<Element*>{gewaehlt} : std::vector<Element*>{};
}
