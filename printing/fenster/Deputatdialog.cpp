/*
 * Lets the user choose whose teaching loads are printed and with which details, then builds the
 * print from it. A change of kind runs through waehleArt(), which swaps the element list in the
 * base dialog, and zeigeArt(), which brings the controls in line. Kind 6 works without elements,
 * so it is treated apart wherever the list, the choice or the buttons depend on a selection.
 */
#include "Deputatdialog.h"

#include "Deputatdruck.h"
#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "NachNr.h"
#include "Records.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace opt = praef::druck;

namespace {

std::vector<Element*> alleDerArt(const Schule* schule, int art)
{
    return art == 6 ? std::vector<Element*>{} : nachNr(Elementwahl::angebot(schule, art));
}

// One table both builds the boxes and reads them back in erstelleDruck(), so an option added here
// appears and takes effect together.
Optionstabelle<Deputatoptionen> deputattabelle(const Druckoptionen& d)
{
    using O = Deputatoptionen;
    return {{d.schluessel(opt::mitLeListe), &O::mitLe, QStringLiteral("alle Lehrer eines Kurses")},
            {d.schluessel(opt::mitKlListe), &O::mitKl, QStringLiteral("alle Klassen eines Kurses")},
            {d.schluessel(opt::mitRaListe), &O::mitRa, QStringLiteral("alle Räume eines Kurses")},
            {d.schluessel(opt::mitFarbe), &O::mitFarbe, QStringLiteral("mit Kursfarbe")},
            {d.schluessel(opt::mitZusatz), &O::mitZusatz, QStringLiteral("Faktor, Std/Tag, Einzelstd., Tabelle")},
            {d.schluessel(opt::mitInfo), &O::mitInfo, QStringLiteral("mit Bemerkung des Kurses")},
            {d.schluessel(opt::mitStatistik), &O::mitStatistik, QStringLiteral("mit Statistik")}};
}

} // namespace

// A given element decides the kind; otherwise art is limited to 1 to 6, so 0 becomes 1 and 9
// becomes 6.
Deputatdialog::Deputatdialog(Schule* schule, int art, Element* element, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Deputate"), optionen, parent), art_(element ? element->art() : std::clamp(art, 1, 6))
{
    QVBoxLayout* spalte = artenWahl(QStringLiteral("Deputate von"),
                                    {{1, QStringLiteral("Lehrern")},
                                     {2, QStringLiteral("Klassen")},
                                     {3, QStringLiteral("Kopplungen")},
                                     {4, QStringLiteral("Fächern")},
                                     {5, QStringLiteral("Räumen")},
                                     {6, QStringLiteral("allen Kursen")}});
    eineSeite_ = new QCheckBox(QStringLiteral("jedes Element auf eigener Seite"));
    spalte->addWidget(eineSeite_);

    // An all-courses list has no elements; the chooser then offers teachers, as it is disabled.
    elementListe(art_ == 6 ? 1 : art_, {});
    // The call before created the list and its button; this one sets the real kind and elements,
    // also for kind 6.
    wechsleArt(art_, element ? std::vector<Element*>{element} : alleDerArt(schule, art_));
    optionsfelder(deputattabelle(druckoptionen()));
    zeigeArt();
}

void Deputatdialog::waehleArt(int art)
{
    // Clicking the kind already shown keeps the elements picked by hand.
    if (art != art_) {
        // Set before the list changes, because that refreshes the buttons through druckbar(),
        // which reads it.
        art_ = art;
        wechsleArt(art, alleDerArt(schule(), art));
    }
    zeigeArt();
}

void Deputatdialog::zeigeArt()
{
    Druckdialog::zeigeArt(art_);
    auswahlKnopf()->setEnabled(art_ != 6);
    eineSeite_->setEnabled(art_ != 6);
    druckEnable();
}

bool Deputatdialog::druckbar() const
{
    return art_ == 6 || Druckdialog::druckbar();
}

std::unique_ptr<Druck> Deputatdialog::erstelleDruck()
{
    Deputatoptionen o = druckoptionen().lies(deputattabelle(druckoptionen()));
    // The box may still be ticked while disabled for kind 6, so the kind is asked as well.
    o.eineSeite = art_ != 6 && eineSeite_->isChecked();
    o.nullAnzeige = schule()->regeln().depNullAnzeige;
    return Deputatdruck::erstelle(*schule(), art_, elemente(), o, grundlage(), textmass());
}
