#include "Fachuebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Einstellungen.h"
#include "Fachuebersichtsdruck.h"
#include "Records.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

Fachuebersichtsdialog::Fachuebersichtsdialog(Schule* schule, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Übersichten für Fächer"), parent)
{
    using O = Fachuebersichtsoptionen;
    elementListe(Element::FachArt, {});
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Sortierung:")));
    auto* ordnung = new QComboBox;
    ordnung->setObjectName(praef::faUebDruckSort.schluessel());
    ordnung->addItems({QStringLiteral("nach Lehrern"), QStringLiteral("nach Klassen"), QStringLiteral("nach Zeit")});
    ordnung->setCurrentIndex(std::clamp(Einstellungen::instanz().lies(praef::faUebDruckSort), 0, 2));
    connect(ordnung, &QComboBox::activated, this, [this](int i) {
        if (!Einstellungen::instanz().speichere(praef::faUebDruckSort, i))
            QMessageBox::warning(this, QStringLiteral("Drucken"),
                                 QStringLiteral("Die Einstellung konnte nicht gesichert werden."));
    });
    zeile->addWidget(ordnung, 1);
    eigenerBereich()->addLayout(zeile);
    namespace opt = praef::druck;
    const Druckoptionen d(opt::faUeb);
    for (const auto& [o, titel] : O::schalter())
        option(QString::fromUtf8(titel), d.schluessel(o));
    exklusiv(d.schluessel(opt::mitKl), d.schluessel(opt::mitKo), d.schluessel(opt::koStattKl));
    bemerkung(d.schluessel(opt::bemerkung));
}

std::unique_ptr<Druck> Fachuebersichtsdialog::erstelleDruck()
{
    std::vector<Fach*> faecher;
    for (Element* e : elemente())
        if (auto* f = dynamic_cast<Fach*>(e))
            faecher.push_back(f);
    return Fachuebersichtsdruck::erstelle(*schule(), std::move(faecher), Fachuebersichtsoptionen::lies(), grundlage(),
                                          textmass());
}
