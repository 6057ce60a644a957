/*
 * Lets the user assemble a list of teachers, rooms and classes and prints them as columns in the
 * order of that list. The buttons and the drag callback lead to fuegeHinzu(), loesche() and
 * verschiebe(). Each of these takes a copy of elemente(), changes it and hands it back through
 * setzeElemente(), so the base dialog keeps the one valid list. The options go through a single
 * table, which both creates the boxes and reads them for the print.
 */
#include "Kombiuebersichtsdialog.h"

#include "Druckliste.h"
#include "Druckoptionen.h"
#include "Elementwahl.h"
#include "Kombiuebersichtsdruck.h"
#include "KuerzelWahlController.h"
#include "MoveArray.h"
#include "Records.h"

#include <QHBoxLayout>
#include <QItemSelection>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <set>

namespace opt = praef::druck;

namespace {

Optionstabelle<Kombiuebersichtsoptionen> kombiuebersichtstabelle(const Druckoptionen& d)
{
    using O = Kombiuebersichtsoptionen;
    Optionstabelle<O> t{{d.schluessel(opt::untereinander), &O::untereinander, QStringLiteral("Angaben untereinander")}};
    // The shared cell and head options follow this dialog's own box, in the order in which
    // zellUndKopfOptionen() lists them.
    std::ranges::copy(zellUndKopfOptionen<O>(d), std::back_inserter(t));
    return t;
}

} // namespace

Kombiuebersichtsdialog::Kombiuebersichtsdialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Kombinierte Übersichten"), optionen, parent)
{
    auto* knoepfe = new QHBoxLayout;
    for (const auto& [titel, art] : {std::pair{"Lehrer…", 1}, std::pair{"Räume…", 5}, std::pair{"Klassen…", 2}}) {
        auto* k = new QPushButton(QString::fromUtf8(titel));
        // The lambda keeps its own copy of the kind, because the loop's pair is gone by the time a
        // button is clicked.
        const int a = art;
        connect(k, &QPushButton::clicked, this, [this, a] { fuegeHinzu(a); });
        knoepfe->addWidget(k);
    }
    loeschen_ = new QPushButton(QStringLiteral("Löschen"));
    connect(loeschen_, &QPushButton::clicked, this, &Kombiuebersichtsdialog::loesche);
    knoepfe->addWidget(loeschen_);
    listenSpalte()->addLayout(knoepfe);
    liste()->setzeVerschieben([this](const std::vector<int>& zeilen, int ziel) { verschiebe(zeilen, ziel); });
    connect(liste(), &QListWidget::itemSelectionChanged, this,
            [this] { loeschen_->setEnabled(!liste()->selectedItems().isEmpty()); });
    // The handler above runs only when the selection changes, so the state for the still empty
    // list is set by hand.
    loeschen_->setEnabled(false);

    zeitbereich();
    optionsfelder(kombiuebersichtstabelle(druckoptionen()));
    info(QStringLiteral(
        "Lehrer, Räume und Klassen stehen als Spalten nebeneinander, in der Reihenfolge der Liste; "
        "Zeilen lassen sich in der Liste verschieben, ein Element darf mehrfach vorkommen.\n\n"
        "„Angaben untereinander“ schreibt die Angaben einer Stunde in drei Zeilen statt in eine. "
        "Fett gedruckt werden auf Wunsch gekoppelte Kurse und Kurse mit mehreren Klassen oder Lehrern. "
        "„mit Kursfarbe“ füllt die Stunden mit der Farbe ihres Kurses, „mit Sperrungen“ gesperrte "
        "freie Stunden grau.\n\n"
        "Tage und Stunden begrenzen den gedruckten Teil der Woche."));
    druckEnable();
}

void Kombiuebersichtsdialog::fuegeHinzu(int art)
{
    KuerzelWahlController wahl(schule(), Elementwahl::angebot(schule(), art), {}, this);
    wahl.setWindowModality(Qt::WindowModal);
    // Any result other than 1 leaves the list untouched.
    if (wahl.exec() != 1)
        return;
    // New elements go to the end in the chooser's order, with no check for duplicates, because an
    // element may stand in the list more than once.
    std::vector<Element*> neu = elemente();
    for (Element* e : wahl.gewaehlteElemente())
        neu.push_back(e);
    setzeElemente(std::move(neu));
}

void Kombiuebersichtsdialog::loesche()
{
    // Collects elements rather than rows, so one selected entry takes its duplicates with it: from
    // A, B, A with only the first row selected, B alone remains.
    std::set<const Element*> weg;
    // Row numbers serve directly as indexes into elemente(), so the list widget must show the
    // elements in the same order and without extra rows.
    for (const QModelIndex& i : liste()->selectionModel()->selectedRows())
        weg.insert(elemente()[static_cast<std::size_t>(i.row())]);
    if (weg.empty())
        return;
    std::vector<Element*> neu = elemente();
    std::erase_if(neu, [&weg](const Element* e) { return weg.count(e) > 0; });
    setzeElemente(std::move(neu));
}

void Kombiuebersichtsdialog::verschiebe(const std::vector<int>& zeilen, int ziel)
{
    std::vector<Element*> neu = elemente();
    // Reorders the copy in place and returns where the moved block now stands.
    const Zeilenbereich bereich = moveObjectFromIndex(neu, zeilen, ziel);
    // Has to come before the selection, because the model indexes below refer to rows of the
    // refilled list.
    setzeElemente(std::move(neu));
    QItemSelection auswahl;
    // Both ends of the selection are inclusive, hence the - 1: a block starting at 2 with length 3
    // selects rows 2 to 4.
    auswahl.select(liste()->model()->index(bereich.anfang, 0),
                   liste()->model()->index(bereich.anfang + bereich.laenge - 1, 0));
    liste()->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
}

std::unique_ptr<Druck> Kombiuebersichtsdialog::erstelleDruck()
{
    return Kombiuebersichtsdruck::erstelle(plaene(), bereich(), druckoptionen().lies(kombiuebersichtstabelle(druckoptionen())), grundlage());
}
