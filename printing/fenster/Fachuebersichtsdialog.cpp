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

namespace opt = praef::druck;

namespace {

const std::vector<std::pair<opt::Option<bool>, const char*>>& optionsSchalter()
{
    static const std::vector<std::pair<opt::Option<bool>, const char*>> s = {
        {opt::mitKl, "Klasse"}, {opt::mitKo, "Kopplung"},        {opt::koStattKl, "Kopplung statt Klasse"},
        {opt::mitRa, "Raum"},   {opt::mitLeKue, "Lehrerkürzel"}, {opt::mitLeName, "Lehrername"},
        {opt::mitFarbe, "mit Kursfarbe"}};
    return s;
}

Fachuebersichtsoptionen liesOptionen(const Druckoptionen& d)
{
    using Ordnung = Fachuebersichtsoptionen::Ordnung;
    Fachuebersichtsoptionen o;
    o.mitLeKue = d.lies(opt::mitLeKue);
    o.mitLeName = d.lies(opt::mitLeName);
    o.mitKl = d.lies(opt::mitKl);
    o.mitKo = d.lies(opt::mitKo);
    o.koStattKl = d.lies(opt::koStattKl);
    o.mitRa = d.lies(opt::mitRa);
    o.mitFarbe = d.lies(opt::mitFarbe);
    o.bemerkung = d.lies(opt::bemerkung);
    const int ordnung = Einstellungen::instanz().lies(praef::faUebDruckSort);
    o.ordnung = ordnung == 0 ? Ordnung::nachLehrer : ordnung == 1 ? Ordnung::nachKlasse : Ordnung::nachZeit;
    return o;
}

} // namespace

Fachuebersichtsdialog::Fachuebersichtsdialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Übersichten für Fächer"), optionen, parent)
{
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
    const Druckoptionen& d = druckoptionen();
    for (const auto& [o, titel] : optionsSchalter())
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
    return Fachuebersichtsdruck::erstelle(*schule(), std::move(faecher), liesOptionen(druckoptionen()), grundlage(),
                                          textmass());
}
