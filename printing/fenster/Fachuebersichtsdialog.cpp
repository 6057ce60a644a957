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
    ordnung->setObjectName(O::ordnungsSchluessel());
    ordnung->addItems({QStringLiteral("nach Lehrern"), QStringLiteral("nach Klassen"), QStringLiteral("nach Zeit")});
    ordnung->setCurrentIndex(std::clamp(Einstellungen::instanz().zahl(O::ordnungsSchluessel()), 0, 2));
    connect(ordnung, &QComboBox::activated, this, [this](int i) {
        if (!Einstellungen::instanz().speichere(O::ordnungsSchluessel(), i))
            QMessageBox::warning(this, QStringLiteral("Drucken"),
                                 QStringLiteral("Die Einstellung konnte nicht gesichert werden."));
    });
    zeile->addWidget(ordnung, 1);
    eigenerBereich()->addLayout(zeile);
    const Druckoptionen d(O::kurzname());
    auto k = [&d](const char* name) { return d.schluessel(QLatin1String(name)); };
    for (const auto& [name, titel] : O::schalter())
        option(QString::fromUtf8(titel), k(name));
    exklusiv(k("MitKl"), k("MitKo"), k("KoStattKl"));
    bemerkung(k("Bemerkung"));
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
