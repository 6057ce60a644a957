/*
 * Gathers the settings for substitutions, which come from two sources. The remark and reason lists
 * and the two lists of marked elements belong to the school and are refilled by lade(). The
 * retention days and the periods of a new absence are preferences, which keep their controls up to
 * date through observers. The period strip is a pure display: the button writes the mask, and the
 * observer then draws it.
 */
#include "Vertretungsseite.h"

#include "Einstellungen.h"
#include "Fehlstundenfeld.h"
#include "Fensterkennung.h"
#include "Markierliste.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Schulfenster.h"
#include "TavoImageView.h"
#include "Vorgabenansicht.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A reference and not a copy, so that writing, observing and reading all name the same key object.
constexpr const auto& fehlZeiten = praef::fehlZeiten;

} // namespace

Vertretungsseite::Vertretungsseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , bemerkungen_(new Vorgabenansicht(context(), *schule, Vorgabenliste::Art::Bemerkungen, this))
    , gruende_(new Vorgabenansicht(context(), *schule, Vorgabenliste::Art::Gruende, this))
    , streifen_(new TavoImageView(this))
    , von_(new Fehlstundenfeld(0, this))
    , bis_(new Fehlstundenfeld(15, this))
    , bereitschaft_(new Markierliste(schule, Vertretungsvorgaben::Liste::Bereitschaft,
                                     QStringLiteral("Bereitschaftsfächer"), this))
    , aufsicht_(new Markierliste(schule, Vertretungsvorgaben::Liste::Aufsicht, QStringLiteral("Aufsichtslehrer"),
                                 this))
{
    auto* listen = new QHBoxLayout;
    listen->addWidget(listenfeld(bemerkungen_, QStringLiteral("Vertretungsbemerkungen")));
    listen->addWidget(listenfeld(gruende_, QStringLiteral("Fehlgründe")));

    auto* alt = new QGroupBox(QStringLiteral("Veraltete Daten"), this);
    auto* af = new QFormLayout(alt);
    af->addRow(QStringLiteral("Aufbewahren (Tage):"), praeferenzbindung::zahl(alt, praef::vDauer));
    auto* entfernen = new QPushButton(QStringLiteral("Veraltete Daten entfernen …"), alt);
    af->addRow(entfernen);

    auto* fehl = new QGroupBox(QStringLiteral("Fehlstunden neuer Fehlzeiten"), this);
    auto* ff = new QVBoxLayout(fehl);
    ff->addWidget(streifen_);
    auto* bereich = new QHBoxLayout;
    auto* setzen = new QPushButton(QStringLiteral("Setzen"), fehl);
    bereich->addWidget(new QLabel(QStringLiteral("Von Stunde"), fehl));
    bereich->addWidget(von_);
    bereich->addWidget(new QLabel(QStringLiteral("bis Stunde"), fehl));
    bereich->addWidget(bis_);
    bereich->addWidget(setzen);
    ff->addLayout(bereich);

    auto* marken = new QHBoxLayout;
    marken->addWidget(bereitschaft_);
    marken->addWidget(aufsicht_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listen);
    layout->addWidget(alt);
    layout->addWidget(fehl);
    layout->addLayout(marken);

    // The button opens a window for the removal; nothing is removed here.
    connect(entfernen, &QPushButton::clicked, this,
            [this] { zeigeSchulblatt(this->schule(), fensterkennung::bereinigung, {}, this); });
    // Changing the steppers alone stores nothing. A click turns both values into one mask that
    // replaces the stored one: 2 and 5 stand for the third to the sixth period.
    connect(setzen, &QPushButton::clicked, this, [this] {
        // The steppers hold the periods counted from 0: 0 and 15 are all periods.
        praeferenzbindung::schreibe(this, fehlZeiten, Vertretungsvorgaben::maskeVonBis(von_->value(), bis_->value()));
    });
    // The strip follows the preference whoever writes it, which is why the button above does not
    // redraw it.
    Einstellungen::instanz().beobachte(this, fehlZeiten, [this] { fehlEintragen(); });
    // The observer reports later changes, so the first picture has to be drawn here.
    fehlEintragen();
}

// Frames a list and puts its add and remove buttons below it. The buttons are connected straight
// to the view, which changes the records and refreshes itself, so the page takes no part in an
// edit.
QWidget* Vertretungsseite::listenfeld(Vorgabenansicht* ansicht, const QString& titel)
{
    auto* feld = new QGroupBox(titel, this);
    auto* neu = new QPushButton(QStringLiteral("+"), feld);
    auto* weg = new QPushButton(QStringLiteral("−"), feld);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(neu);
    knoepfe->addWidget(weg);
    knoepfe->addStretch();
    auto* l = new QVBoxLayout(feld);
    l->addWidget(ansicht);
    l->addLayout(knoepfe);
    ansicht->setMaximumHeight(140);
    connect(neu, &QPushButton::clicked, ansicht, &Vorgabenansicht::neueZeile);
    connect(weg, &QPushButton::clicked, ansicht, &Vorgabenansicht::entferneZeile);
    return feld;
}

// Passes the refresh on to the four lists that show data of the school. The two text lists skip it
// when they are up to date, which keeps a row open that is being typed into.
void Vertretungsseite::lade()
{
    bemerkungen_->lade();
    gruende_->lade();
    bereitschaft_->lade();
    aufsicht_->lade();
}

// Draws the stored mask and not the values of the steppers, so the strip shows what is in force
// even while a new range is being picked.
void Vertretungsseite::fehlEintragen()
{
    streifen_->setImage(TavoImageView::bildFuerMaske(Einstellungen::instanz().lies(fehlZeiten)));
}
