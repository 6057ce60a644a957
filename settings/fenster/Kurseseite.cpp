/*
 * Lists the courses in a chosen order, optionally narrowed to one element, edits the defaults for
 * new courses and copies the ticked ones into the selected courses. Sorting and filter are
 * separate: the filter remembers the kind its element was chosen under, and sorting differently
 * leaves it in force. Changes of sorting, of filter and of the stored course colour lead to
 * aktualisiere(), and lade() then rebuilds the list. The check boxes, their grid rows and the
 * flags in kopieren() are matched by position alone.
 */
#include "Kurseseite.h"

#include "Einstellungen.h"
#include "Elementliste.h"
#include "KuerzelOhneController.h"
#include "Kursliste.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Sperrungsmatrix.h"
#include "Vorgabenkopie.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Widens typed pointers to Element*, so that filterWaehlen() can hand any of its five sets to the
// same dialog.
template <class Menge>
std::vector<Element*> elemente(const Menge& menge)
{
    std::vector<Element*> r;
    for (auto* e : menge)
        r.push_back(e);
    return r;
}

} // namespace

Kurseseite::Kurseseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , sortierung_(new QComboBox(this))
    , filter_(new QCheckBox(QStringLiteral("Filter"), this))
    , filterKnopf_(new QPushButton(QStringLiteral("ohne"), this))
    , liste_(new Elementliste(this))
    , vorlage_(new Sperrungsmatrix(this))
    , farbe_(new QPushButton(this))
    , kopieren_(new QPushButton(QStringLiteral("Kopieren"), this))
{
    // The position plus one is the kind number used in kurse() and filterWaehlen(): Lehrer 1,
    // Klasse 2, Kopplung 3, Fach 4, Raum 5. A new order here has to be carried over there.
    sortierung_->addItems({QStringLiteral("Lehrer"), QStringLiteral("Klasse"), QStringLiteral("Kopplung"),
                           QStringLiteral("Fach"), QStringLiteral("Raum")});
    filterKnopf_->setEnabled(false);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(sortierung_);
    kopf->addWidget(filter_);
    kopf->addWidget(filterKnopf_);
    auto* links = new QVBoxLayout;
    links->addLayout(kopf);
    links->addWidget(liste_);
    links->addWidget(kopieren_);

    // The order must match felder in kopieren(): "Sperrung" stands at position 5, as does
    // f.sperrung.
    const QString texte[] = {QStringLiteral("Stunden"),   QStringLiteral("Faktor"),  QStringLiteral("Std. pro Tag"),
                             QStringLiteral("Einzelstd."), QStringLiteral("Tabelle"), QStringLiteral("Sperrung"),
                             QStringLiteral("Nicht zählen"), QStringLiteral("Nicht verplanen"), QStringLiteral("Farbe")};
    auto* raster = new QGridLayout;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        checks_[i] = new QCheckBox(texte[i], this);
        raster->addWidget(checks_[i], static_cast<int>(i), 0);
        connect(checks_[i], &QCheckBox::toggled, this, &Kurseseite::knopfPruefen);
    }
    // These five fields go beside the check boxes in rows 0 to 4. Row 5, "Sperrung", gets no field
    // because its default is the grid below, and rows 6 to 8 are filled one by one.
    const ZahlSchluessel* zahlen[] = {&praef::kursStunden, &praef::kursFaktor, &praef::kursSpT, &praef::kursEinzel,
                                      &praef::kursTabelle};
    for (int i = 0; i < 5; ++i)
        raster->addWidget(praeferenzbindung::regel(this, *zahlen[i]), i, 1);
    auto* zaehlen = new QHBoxLayout;
    zaehlen->addWidget(praeferenzbindung::regel(this, praef::kursNZLe));
    zaehlen->addWidget(praeferenzbindung::regel(this, praef::kursNZKl));
    raster->addLayout(zaehlen, 6, 1);
    raster->addWidget(praeferenzbindung::regel(this, praef::kursNVp), 7, 1);
    raster->addWidget(farbe_, 8, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Vorgaben für neue Kurse:"), this));
    rechts->addLayout(raster);
    rechts->addWidget(vorlage_);
    rechts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addLayout(rechts);

    vorlage_->setBesitzer(nullptr);
    // Reloads in the new order but leaves filterArt_ alone, which still names the kind element_
    // belongs to.
    connect(sortierung_, &QComboBox::currentIndexChanged, this, [this] {
        if (bedient())
            aktualisiere();
    });
    // Switching the filter on just enables its button; the list is not reloaded until something is
    // chosen. Switching it off forgets the choice and reloads at once.
    connect(filter_, &QCheckBox::toggled, this, [this](bool an) {
        filterKnopf_->setEnabled(an);
        if (an)
            return;
        filterKnopf_->setText(QStringLiteral("ohne"));
        element_ = nullptr;
        ohneElement_ = false;
        aktualisiere();
    });
    connect(filterKnopf_, &QPushButton::clicked, this, &Kurseseite::filterWaehlen);
    connect(liste_, &QListWidget::itemSelectionChanged, this, &Kurseseite::knopfPruefen);
    connect(kopieren_, &QPushButton::clicked, this, &Kurseseite::kopieren);
    connect(farbe_, &QPushButton::clicked, this, &Kurseseite::farbeWaehlen);
    // farbeWaehlen() only writes the preference; the button takes on the new colour through this
    // observer.
    Einstellungen::instanz().beobachte(this, praef::kursFarbe, [this] { aktualisiere(); });
}

void Kurseseite::zeige()
{
    // Shown anew, the list starts sorted by teacher, refreshed once.
    {
        const QSignalBlocker still(sortierung_);
        sortierung_->setCurrentIndex(0);
    }
    // Loading cannot be left to the box: its signal is blocked above, and there would be none
    // anyway if the index was already 0.
    aktualisiere();
}

std::vector<store::Record*> Kurseseite::kurse() const
{
    // Passes filterArt_ and not the current sorting: with a teacher chosen as filter and the list
    // then sorted by room, the filter kind stays 1 while the sorting is 5.
    const Kursliste::Filter filter{filter_->isChecked(), filterArt_, static_cast<const Element*>(element_),
                                   ohneElement_};
    const auto k = Kursliste::kurse(*schule(), sortierung_->currentIndex() + 1, filter);
    return {k.begin(), k.end()};
}

void Kurseseite::lade()
{
    liste_->zeige(kurse());
    vorlage_->setSichtbareTage(schule()->maximaleTage());
    vorlage_->setSperrung(schule()->aktuelleKursSperrung());
    vorlage_->setBesitzer(nullptr);
    const QColor f = Einstellungen::instanz().lies(praef::kursFarbe);
    farbe_->setText(f.name());
    farbe_->setStyleSheet(QStringLiteral("background-color: %1").arg(f.name()));
    // Needed after each refill, because the list signals a changed selection only when the number
    // of chosen rows differs.
    knopfPruefen();
}

void Kurseseite::filterWaehlen()
{
    // The current sorting decides which elements are offered: sorted by "Fach", the kind is 4 and
    // the dialog lists subjects.
    const int art = sortierung_->currentIndex() + 1;
    const Schule& s = *schule();
    const std::vector<Element*> menge = art == 1   ? elemente(s.lehrer())
                                        : art == 2 ? elemente(s.klassen())
                                        : art == 3 ? elemente(s.kopplungen())
                                        : art == 4 ? elemente(s.faecher())
                                                   : elemente(s.raeume());
    KuerzelOhneController wahl(schule(), menge, static_cast<Element*>(element_), window());
    // With a result other than 1, the filter, its button text and the list stay as they were.
    if (wahl.exec() != 1)
        return;
    // Set together with the element and only once the dialog is accepted, so that the kind and the
    // element fit each other.
    filterArt_ = art;
    // Tells a deliberate choice of "ohne" apart from no choice yet. In both cases element_ is null
    // and the button reads "ohne".
    ohneElement_ = wahl.ohneGewaehlt();
    element_ = ohneElement_ ? nullptr : wahl.gewaehltesElement();
    filterKnopf_->setText(element_ ? static_cast<Element*>(element_)->kuerzel() : QStringLiteral("ohne"));
    aktualisiere();
}

void Kurseseite::knopfPruefen()
{
    // Copying needs at least one ticked field and at least one chosen course.
    const bool eines = std::any_of(checks_.begin(), checks_.end(), [](QCheckBox* c) { return c->isChecked(); });
    kopieren_->setEnabled(eines && !liste_->gewaehlt().empty());
}

void Kurseseite::kopieren()
{
    Kursfelder f;
    // Pointers to the flags in the order of the check boxes, so that the loop can set them by
    // index: a tick at position 6, "Nicht zählen", sets f.zaehlen.
    bool* felder[] = {&f.stunden,  &f.faktor, &f.stundenProTag, &f.einzelstunden, &f.tabelle,
                      &f.sperrung, &f.zaehlen, &f.verplanen,    &f.farbe};
    for (std::size_t i = 0; i < checks_.size(); ++i)
        *felder[i] = checks_[i]->isChecked();
    std::vector<Kurs*> ziel;
    // kurse() is the list's only source, so each record is a Kurs and the unchecked cast holds.
    for (store::Record* r : liste_->gewaehlt())
        ziel.push_back(static_cast<Kurs*>(r));
    Vorgabenkopie::inKurse(context(), *schule(), ziel, f, schule()->regeln().kurs);
}

void Kurseseite::farbeWaehlen()
{
    const QColor f = QColorDialog::getColor(Einstellungen::instanz().lies(praef::kursFarbe), this,
                                            QStringLiteral("Kursfarbe"));
    // A cancelled colour dialog returns an invalid colour, which must not replace the stored one.
    if (f.isValid())
        praeferenzbindung::schreibe(this, praef::kursFarbe, f);
}
