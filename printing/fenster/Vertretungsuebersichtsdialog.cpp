/*
 * Works out the substitution overview for a range of days and keeps the rows that belong to the
 * chosen elements. Changes of range, choice or school data meet in spaeterRechnen, which drops the
 * old rows at once and plans one calculation shortly after. Printing is possible only while there
 * are rows, so it is off in between. The kind decides the captions, the option and the preferences
 * that keep the range.
 */
#include "Vertretungsuebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Einstellungen.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "TavoPicker.h"
#include "Textmass.h"
#include "Vertretungsuebersicht.h"
#include "Vertretungsuebersichtsdruck.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <set>

Vertretungsuebersichtsdialog::Vertretungsuebersichtsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == 1 ? QStringLiteral("Vertretungsübersicht für Lehrer")
                                   : QStringLiteral("Vertretungsübersicht für Klassen"),
                  optionen, parent),
      art_(art)
{
    auto* zeitraum = new QHBoxLayout;
    const auto tage = praeferenzbindung::zeitraum(this, vonSchluessel(), bisSchluessel());
    von_ = tage.von;
    bis_ = tage.bis;
    // The keys travel as pointers because a tuple built from the plain references would hold
    // copies of them. Both ends are watched through their preference, so a change made elsewhere
    // also leads to a new calculation.
    for (auto [picker, ende, titel] : {std::tuple{von_, &vonSchluessel(), "von"}, std::tuple{bis_, &bisSchluessel(), "bis"}}) {
        zeitraum->addWidget(new QLabel(QString::fromLatin1(titel)));
        zeitraum->addWidget(picker);
        Einstellungen::instanz().beobachte(this, *ende, [this] { spaeterRechnen(); });
    }
    zeitraum->addStretch(1);
    eigenerBereich()->addLayout(zeitraum);
    // The bar has to exist before the element list is filled, since spaeterRechnen takes a missing
    // bar as a sign that the dialog is unfinished.
    fortschritt_ = new QProgressBar;
    fortschritt_->setTextVisible(false);
    fortschritt_->setMaximumHeight(8);
    eigenerBereich()->addWidget(fortschritt_);
    option(art == 1 ? QStringLiteral("jeder Lehrer auf neuer Seite") : QStringLiteral("jede Klasse auf neuer Seite"),
           druckoptionen().schluessel(praef::druck::jedesElementEineSeite));
    elementListe(art, {});
    info(art == 1 ? QStringLiteral(
                        "Für jeden gewählten Lehrer im Zeitraum: wann er fehlte, welche Stunden ihm "
                        "ausfielen, weil seine Klassen fehlten, und welche Stunden er vertreten hat, "
                        "jeweils mit dem Wert, den die Stunde für ihn zählt.\n\n"
                        "„jeder Lehrer auf neuer Seite“ beginnt jeden Lehrer auf einer neuen Seite.")
                  : QStringLiteral(
                        "Für jede gewählte Klasse im Zeitraum: wann sie fehlte, welche Stunden "
                        "vertreten wurden (auch ein Raumwechsel beim eigenen Lehrer) und welche "
                        "ausfielen.\n\n"
                        "„jede Klasse auf neuer Seite“ beginnt jede Klasse auf einer neuen Seite."));
    // Calls made before the bar existed were dropped, so the first calculation is asked for here.
    spaeterRechnen();
}

const DatumSchluessel& Vertretungsuebersichtsdialog::vonSchluessel() const
{
    // Teachers and classes keep separate ranges; a kind other than 1 uses the one for classes.
    return art_ == 1 ? praef::druckVertrUebLeVon : praef::druckVertrUebKlVon;
}

const DatumSchluessel& Vertretungsuebersichtsdialog::bisSchluessel() const
{
    return art_ == 1 ? praef::druckVertrUebLeBis : praef::druckVertrUebKlBis;
}

void Vertretungsuebersichtsdialog::elementeGeaendert()
{
    spaeterRechnen();
}

void Vertretungsuebersichtsdialog::aktualisiere(const store::ChangeSet& aenderungen)
{
    Druckdialog::aktualisiere(aenderungen);
    // The rows point at records: a change may have removed some.
    spaeterRechnen();
}

void Vertretungsuebersichtsdialog::spaeterRechnen()
{
    if (!fortschritt_)
        return; // still being built
    // The rows go now, not after the delay, because they may point at removed records. druckbar is
    // false from here until rechne finds rows again.
    zeilen_.clear();
    druckEnable();
    // A calculation already planned covers this change too, and its timer is not restarted:
    // changes at 0, 40 and 90 ms share the run at about 100 ms.
    if (geplant_)
        return;
    geplant_ = true;
    // With the dialog as context, the call is dropped if the dialog is destroyed before the time
    // is up.
    QTimer::singleShot(100, this, [this] { rechne(); });
}

void Vertretungsuebersichtsdialog::rechne()
{
    // Cleared first, so a change arriving from now on plans a run of its own.
    geplant_ = false;
    const auto art = art_ == 1 ? Vertretungsuebersicht::Art::Lehrer : Vertretungsuebersicht::Art::KlassenDruck;
    const auto zeigen = [this](int erledigt, int gesamt) {
        // A range from 0 to 0 would turn the bar into a busy display; the upper end is therefore
        // at least 1.
        fortschritt_->setRange(0, std::max(1, gesamt));
        fortschritt_->setValue(erledigt);
        return false;
    };
    // The calculation may return no value; that counts as no rows and leaves printing off.
    std::vector<VUebInfo> alle =
        Vertretungsuebersicht::rechne(schule(), art, von_->date(), bis_->date(), zeigen).value_or(std::vector<VUebInfo>{});
    // The calculation is not told the choice, so the rows are cut down afterwards, comparing
    // elements by address. The set keeps each lookup short.
    const std::set<const Element*> gewaehlt(elemente().begin(), elemente().end());
    std::erase_if(alle, [&gewaehlt](const VUebInfo& i) { return !gewaehlt.count(i.element); });
    zeilen_ = std::move(alle);
    druckEnable();
}

std::unique_ptr<Druck> Vertretungsuebersichtsdialog::erstelleDruck()
{
    // The rows may be cleared and still waiting for the timer; working them out here gives the
    // print the present state.
    rechne();
    return vertretungsuebersichtsdruck::erstelle(art_, zeilen_, *schule(), grundlage(),
                                                 Schriftmass(Druckgrundlage::druckSchrift(*schule())),
                                                 druckoptionen().lies(praef::druck::jedesElementEineSeite));
}
