/*
 * Settles one substitution: it lists candidate teachers or rooms, shows the day of the teacher or
 * class concerned and offers fields for substitute, subject, room, cancellation and remarks. What
 * the user enters goes to functions in vertretungsaktion, some of which also receive a callback to
 * frage for their questions; aktualisiere rebuilds the display from the record. kandidatenListe
 * fills kandidaten_, whose indexes are the row numbers that the click handlers use, and
 * planZeichnen sets element_, which planSetzungen and the plan's menu read. Stepping to a
 * neighbour or a linked record hands this window over for replacement.
 */
#include "VertretungsWahlFenster.h"

#include "Records.h"

#include "Einstellungen.h"
#include "ElementeNachNr.h"
#include "Fensterkennung.h"
#include "Fensteroeffner.h"
#include "Legende.h"
#include "KuerzelOhneController.h"
#include "PlanelementBild.h"
#include "Planaktionen.h"
#include "Praeferenzbindung.h"
#include "VStdTransformer.h"
#include "VertretungenFenster.h"
#include "Vertretungsaktionen.h"
#include "Vertretungsordnung.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
template <class E>
QString kuerzelOderOhne(const E* e)
{
    return e ? e->kuerzel() : QStringLiteral("ohne");
}
} // namespace

VertretungsWahlFenster::VertretungsWahlFenster(Vertretung* vertretung, QWidget* parent)
    : Dokumentfenster(vertretung->schule(), parent)
    , v_(vertretung)
{
    setzeTitel(QStringLiteral("Vertretung für: %1").arg(v_->vertretungsZeile()));
    // The widgets must exist before a radio button is checked, and that choice must stand before
    // the first listing, since einstellung reads it.
    aufbauen();
    // A substitution whose room differs from its lesson's opens with the rooms.
    const bool raeume = v_->setzung() && v_->raum() != v_->setzung()->raum();
    // setChecked does not emit idClicked, so neuZeigen stays silent and the first fill is done by
    // the calls that follow.
    art_->button(raeume ? 1 : 0)->setChecked(true);
    kandidatenListe();
    planZeichnen();
    felder();
}

void VertretungsWahlFenster::aufbauen()
{
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    zeile_ = new QLabel(v_->vertretungsZeile(), mitte);
    layout->addWidget(zeile_);
    auto* spalten = new QHBoxLayout;
    layout->addLayout(spalten, 1);

    auto* links = new QVBoxLayout;
    auto* artZeile = new QHBoxLayout;
    art_ = new QButtonGroup(mitte);
    // The button ids carry meaning: 0 lists teachers, 1 rooms, as einstellung reads them.
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(i == 0 ? QStringLiteral("Lehrer") : QStringLiteral("Räume"), mitte);
        art_->addButton(r, i);
        artZeile->addWidget(r);
    }
    links->addLayout(artZeile);
    // Named "freie Lehrer" or "freie Räume" after the choice above (kandidatenListe).
    freie_ = praeferenzbindung::flag(mitte, praef::vwFreie, QString());
    rand_ = praeferenzbindung::flag(mitte, praef::vwRand, QStringLiteral("Randstunden"));
    // The position in this list becomes anzeigeArt, so Lehrer des Fachs is 2; reordering the texts
    // would change what is asked of Kandidaten.
    anzeige_ = praeferenzbindung::wahl(mitte, praef::vwElemAnzeigeArt,
                                       {QStringLiteral("alle Lehrer"), QStringLiteral("Lehrer der Klasse"),
                                        QStringLiteral("Lehrer des Fachs"), QStringLiteral("Lehrer mit Bereitschaft")});
    zaehler_ = praeferenzbindung::wahl(mitte, praef::vwVStdNr1, QStringLiteral("Vertretungsstunden 1"),
                                       QStringLiteral("Vertretungsstunden 2"));
    for (QWidget* w : std::initializer_list<QWidget*>{freie_, rand_, anzeige_, zaehler_})
        links->addWidget(w);
    kandidatenTabelle_ = new QTableWidget(0, 3, mitte);
    kandidatenTabelle_->setHorizontalHeaderLabels({QStringLiteral("Kürzel"), QStringLiteral("Tag"), QStringLiteral("VStd")});
    kandidatenTabelle_->verticalHeader()->hide();
    kandidatenTabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kandidatenTabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    kandidatenTabelle_->setIconSize(QSize(145, 17));
    kandidatenTabelle_->setColumnWidth(0, 60);
    kandidatenTabelle_->setColumnWidth(1, 150);
    kandidatenTabelle_->setMinimumWidth(300);
    links->addWidget(kandidatenTabelle_, 1);
    spalten->addLayout(links, 2);

    auto* mittig = new QVBoxLayout;
    lehrerPlan_ = praeferenzbindung::flag(mitte, praef::vwLePlanAnzeige, QStringLiteral("Lehrerplan"));
    planInfo_ = new QLabel(mitte);
    plan_ = new QTableWidget(16, 2, mitte);
    plan_->horizontalHeader()->hide();
    plan_->verticalHeader()->hide();
    plan_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plan_->setColumnWidth(1, 170);
    plan_->setMinimumWidth(270);
    mittig->addWidget(lehrerPlan_);
    mittig->addWidget(planInfo_);
    mittig->addWidget(plan_, 1);
    spalten->addLayout(mittig, 2);

    auto* rechts = new QFormLayout;
    // The label is handed in by reference because the lambda creates it and stores it in the
    // member; art is copied into the click handler, which outlives this call.
    const auto wahlKnopf = [&](const QString& text, QLabel*& anzeige, int art) {
        auto* zeile = new QHBoxLayout;
        anzeige = new QLabel(mitte);
        auto* knopf = new QPushButton(text, mitte);
        zeile->addWidget(anzeige, 1);
        zeile->addWidget(knopf);
        connect(knopf, &QPushButton::clicked, this, [this, art] { waehleElement(art); });
        return zeile;
    };
    rechts->addRow(QStringLiteral("Lehrer:"), wahlKnopf(QStringLiteral("…"), lehrerText_, 1));
    rechts->addRow(QStringLiteral("Fach:"), wahlKnopf(QStringLiteral("…"), fachText_, 4));
    rechts->addRow(QStringLiteral("Raum:"), wahlKnopf(QStringLiteral("…"), raumText_, 5));
    frei_ = new QCheckBox(QStringLiteral("frei"), mitte);
    angerechnet_ = new QCheckBox(QStringLiteral("angerechnet"), mitte);
    rechts->addRow(frei_);
    rechts->addRow(angerechnet_);
    lehrerInfo_ = new QLineEdit(mitte);
    klassenInfo_ = new QLineEdit(mitte);
    for (const bool fuerLehrer : {true, false}) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(fuerLehrer ? lehrerInfo_ : klassenInfo_, 1);
        zeile->addWidget(bemerkungsKnopf(mitte, fuerLehrer));
        rechts->addRow(fuerLehrer ? QStringLiteral("Lehrer:") : QStringLiteral("Schüler:"), zeile);
    }
    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, mitte);
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    knopf(QStringLiteral("◀"), [this] { schritt(-1); });
    knopf(QStringLiteral("▶"), [this] { schritt(1); });
    statt_ = knopf(QStringLiteral("statt …"), [this] {
        // The menu is created as a child of this window, so without the unique_ptr each opening
        // would leave another one behind until the window goes.
        std::unique_ptr<QMenu> menue(erzeugeStattMenue());
        if (menue)
            menue->exec(QCursor::pos());
    });
    knopf(QStringLiteral("wie am …"), [this] { wieAmMenue(); });
    zu_ = knopf(QStringLiteral("zu"), [this] { folgeVerknuepfung(true); });
    von_ = knopf(QStringLiteral("von"), [this] { folgeVerknuepfung(false); });
    rechts->addRow(knoepfe);
    auto* symbole = new QPushButton(QStringLiteral("Symbole …"), mitte);
    connect(symbole, &QPushButton::clicked, this, [symbole] {
        legende::zeige(symbole, QStringLiteral("Legende der Vertretungswahl"), legende::wahlfenster());
    });
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), mitte);
    connect(drucken, &QPushButton::clicked, this, [this] {
        Fensterangaben angaben;
        angaben.datum = v_->datum();
        fensteroeffner::schulfenster(this->schule(), fensterkennung::vPlnDruck, angaben);
    });
    auto* unten = new QHBoxLayout;
    unten->addWidget(symbole);
    unten->addWidget(drucken);
    rechts->addRow(unten);
    spalten->addLayout(rechts, 2);
    setCentralWidget(mitte);
    resize(980, 520);

    // Shared by the choice between teachers and rooms and by the five settings below. felder is
    // left out because the record's own fields do not depend on them.
    const auto neuZeigen = [this] {
        kandidatenListe();
        planZeichnen();
    };
    connect(art_, &QButtonGroup::idClicked, this, neuZeigen);
    // The candidates follow their settings, also when another choice window changes them.
    const std::initializer_list<const Praeferenz*> quellen = {&praef::vwFreie, &praef::vwRand, &praef::vwElemAnzeigeArt,
                                                              &praef::vwVStdNr1, &praef::vwLePlanAnzeige};
    for (const Praeferenz* p : quellen)
        Einstellungen::instanz().beobachte(this, *p, neuZeigen);
    connect(kandidatenTabelle_, &QTableWidget::cellDoubleClicked, this, [this](int z, int c) {
        // A click in a teacher's name cell belongs to the menu of lessons to move, so a double
        // click there does not enter the teacher; a room is entered from any column.
        if (c != 0 || !dynamic_cast<Lehrer*>(kandidaten_[static_cast<std::size_t>(z)]))
            nimmKandidat(z);
    });
    plan_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plan_, &QWidget::customContextMenuRequested, this, &VertretungsWahlFenster::planMenue);
    connect(kandidatenTabelle_, &QTableWidget::cellClicked, this, [this](int z, int c) {
        if (c == 0)
            verlegenMenue(z);
    });
    // clicked is not emitted by setChecked, so refreshing the boxes in felder does not write back
    // to the record, as toggled would.
    connect(frei_, &QCheckBox::clicked, this, &VertretungsWahlFenster::setzeFrei);
    connect(angerechnet_, &QCheckBox::clicked, this, &VertretungsWahlFenster::setzeAngerechnet);
    const auto bemerkung = [this](QLineEdit* feld, bool fuerLehrer) {
        connect(feld, &QLineEdit::editingFinished, this, [this, feld, fuerLehrer] {
            // editingFinished comes on Enter and again when the field loses focus. Comparing with
            // the stored text stops a second write and one for an untouched field; the live check
            // covers a record removed while the window is open.
            const QString alt = fuerLehrer ? v_->lehrerInfo() : v_->klassenInfo();
            if (!v_->isLive() || feld->text() == alt)
                return;
            vertretungsaktion::bemerkungSetzen(v_, fuerLehrer, feld->text());
        });
    };
    bemerkung(lehrerInfo_, true);
    bemerkung(klassenInfo_, false);
}

Kandidaten::Einstellung VertretungsWahlFenster::einstellung() const
{
    Kandidaten::Einstellung e;
    e.raeume = art_->checkedId() == 1;
    e.freie = freie_->isChecked();
    e.rand = rand_->isChecked();
    e.anzeigeArt = anzeige_->currentIndex();
    return e;
}

void VertretungsWahlFenster::aktualisiere(const store::ChangeSet&)
{
    // An invalid record needs no substitute: its window goes.
    if (!v_->isLive() || !v_->gueltig()) {
        // Returning here keeps the refresh below from reading a record that is gone or no longer
        // valid.
        close();
        return;
    }
    kandidatenListe();
    planZeichnen();
    felder();
}

// Takes the settings from the widgets, asks Kandidaten for the matching list and writes one row
// per candidate. The table must keep the order of kandidaten_, since the click handlers index that
// list by row.
void VertretungsWahlFenster::kandidatenListe()
{
    const Kandidaten::Einstellung e = einstellung();
    freie_->setText(e.raeume ? QStringLiteral("freie Räume") : QStringLiteral("freie Lehrer"));
    for (QWidget* w : std::initializer_list<QWidget*>{rand_, anzeige_, zaehler_})
        w->setVisible(!e.raeume);
    kandidaten_ = Kandidaten(v_).liste(e);
    const VStdTransformer zahl(schule()->wertFormat().isEmpty() ? QStringLiteral("0") : schule()->wertFormat(),
                               schule()->teiler());
    const bool erster = zaehler_->currentIndex() == 0;
    kandidatenTabelle_->setRowCount(static_cast<int>(kandidaten_.size()));
    const bool mitKursfarbe = Einstellungen::instanz().lies(praef::vwKursfarbe);
    for (std::size_t i = 0; i < kandidaten_.size(); ++i) {
        const Planelement* c = kandidaten_[i];
        const int z = static_cast<int>(i);
        auto* name = new QTableWidgetItem(c->kuerzel());
        const auto* l = dynamic_cast<const Lehrer*>(c);
        // Underlined names mark teachers with edge lessons for this substitution; a click on the
        // name cell asks verlegenMenue for lessons to move.
        if (l && !l->randStundenFuerVertretung(v_).empty()) {
            QFont f = name->font();
            f.setUnderline(true);
            name->setFont(f);
        }
        kandidatenTabelle_->setItem(z, 0, name);
        const QImage streifen = PlanelementBild(*c).bildFuerVertretung(*v_, mitKursfarbe);
        kandidatenTabelle_->setItem(z, 1, new QTableWidgetItem(QIcon(QPixmap::fromImage(streifen)), QString()));
        // Shows the first or second counter of substitution hours, depending on the combo box; a
        // room gets an empty cell.
        kandidatenTabelle_->setItem(
            z, 2, new QTableWidgetItem(l ? zahl.text(erster ? l->vStunden1() : l->vStunden2()) : QString()));
    }
}

// The day of the substitute, else of the course's displayed teacher, or of the displayed class.
void VertretungsWahlFenster::planZeichnen()
{
    const Setzung* s = v_->setzung();
    const Kurs* kurs = s ? s->kurs() : nullptr;
    // Must be set before the loop, since planSetzungen reads element_; the cast gives both
    // branches a common pointer type. The result can be null, and the plan then shows just the
    // times.
    element_ = lehrerPlan_->isChecked()
                   ? static_cast<const Planelement*>(v_->lehrer() ? v_->lehrer() : kurs ? kurs->angezeigterLehrer() : nullptr)
                   : (kurs ? kurs->angezeigteKlasse() : nullptr);
    const Planelement* e = element_;
    // The type test has to come before the static cast, because the shown element need not be a
    // Sollelement; without a home room the caption is the short name alone.
    const Raum* heimat = e && e->is<Sollelement>() ? static_cast<const Sollelement*>(e)->raum() : nullptr;
    planInfo_->setText(e ? e->kuerzel() + (heimat ? QStringLiteral("  ") + heimat->kuerzel() : QString()) : QString());
    const Kandidaten k(v_);
    const Sperrung* gitter = e ? e->sperrungAnDatum(v_->datum()) : nullptr;
    for (int h = 1; h <= 16; ++h) {
        const std::vector<Setzung*> dort = planSetzungen(h);
        // Of a coupling's lessons the one of its displayed course is shown.
        const Setzung* gezeigt = dort.empty() ? nullptr : dort.front();
        for (const Setzung* x : dort)
            if (x->kurs() && x->kurs()->kopplung() && x->kurs()->kopplung()->angezeigterKurs() == x->kurs())
                gezeigt = x;
        auto* zeit = new QTableWidgetItem(schule()->zeitFuerStunde(h, v_->datum()));
        auto* stunde = new QTableWidgetItem(gezeigt ? gezeigt->kurzZeileMitRaum() : QString());
        // The period to be substituted is red, whatever lesson the shown element has then.
        if (s && h == s->stunde())
            stunde->setForeground(Qt::red);
        // Greyed when the element's grid for that date holds 1 for the period and no lesson stands
        // there; a lesson keeps its cell without a background.
        if (dort.empty() && gitter && gitter->wertAnTag(k.tag(), h) == 1)
            stunde->setBackground(QColor(160, 160, 160, 153));
        plan_->setItem(h - 1, 0, zeit);
        plan_->setItem(h - 1, 1, stunde);
    }
}

// Copies the record's state into the fields. A remark field with the focus is left alone, since
// overwriting it would lose text being typed when some other change refreshes the window.
void VertretungsWahlFenster::felder()
{
    lehrerText_->setText(v_->vertretungsLehrer());
    fachText_->setText(kuerzelOderOhne(v_->fach()));
    raumText_->setText(v_->vertretungsRaum());
    frei_->setChecked(v_->frei());
    angerechnet_->setChecked(v_->angerechnet());
    if (!lehrerInfo_->hasFocus())
        lehrerInfo_->setText(v_->lehrerInfo());
    if (!klassenInfo_->hasFocus())
        klassenInfo_->setText(v_->klassenInfo());
    const Kurs* kurs = v_->setzung() ? v_->setzung()->kurs() : nullptr;
    // The swap is offered when a substitute is entered, the record has no zu link and the
    // substitute is not one of the course's own teachers. Without a course the last test counts as
    // passed.
    statt_->setVisible(v_->lehrer() && !v_->zu() && !(kurs && kurs->lehrer().contains(v_->lehrer())));
    zu_->setEnabled(v_->zu());
    von_->setEnabled(v_->von());
}

// Asks a yes or no question. If rueckfrage is set, it answers in place of the dialog, which is
// then not opened. Otherwise Nein is the default button, and closing the box without pressing Ja
// counts as no.
bool VertretungsWahlFenster::frage(const QString& meldung, const QString& info)
{
    if (rueckfrage)
        return rueckfrage(meldung, info);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vertretung"), meldung, QMessageBox::NoButton, this);
    box.setInformativeText(info);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::RejectRole);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::AcceptRole);
    box.setDefaultButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// Enters the candidate of that row, choosing the action by the object's real type rather than by
// the radio buttons. Questions raised on the way come back through antwort to frage.
void VertretungsWahlFenster::nimmKandidat(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(kandidaten_.size()))
        return;
    Planelement* c = kandidaten_[static_cast<std::size_t>(zeile)];
    const auto antwort = [this](const QString& m, const QString& i) { return frage(m, i); };
    if (auto* l = dynamic_cast<Lehrer*>(c))
        vertretungsaktion::lehrerEintragen(v_, l, antwort);
    else if (auto* r = dynamic_cast<Raum*>(c))
        vertretungsaktion::raumEintragen(v_, r, antwort);
}

// Lets the user pick a teacher (1), a subject (4) or a room (other values; the button passes 5).
// The static casts at the end rely on the choice coming from the list built for the same art, and
// a null result stays null through them. A cancelled lesson is refused before the dialog opens.
void VertretungsWahlFenster::waehleElement(int art)
{
    if (v_->frei()) {
        QMessageBox::critical(this, QStringLiteral("Vertretung"), QStringLiteral("Die Stunde fällt aus (frei)."));
        return;
    }
    const std::vector<Element*> menge = art == 1   ? elementeNachNr(schule()->lehrer())
                                        : art == 4 ? elementeNachNr(schule()->faecher())
                                                   : elementeNachNr(schule()->raeume());
    Element* jetzt = art == 1 ? static_cast<Element*>(v_->lehrer())
                     : art == 4 ? static_cast<Element*>(v_->fach())
                                : static_cast<Element*>(v_->raum());
    KuerzelOhneController wahl(schule(), menge, jetzt, this);
    if (wahl.exec() != QDialog::Accepted)
        return;
    Element* gewaehlt = wahl.gewaehltesElement();
    const auto antwort = [this](const QString& m, const QString& i) { return frage(m, i); };
    if (art == 1)
        vertretungsaktion::lehrerEintragen(v_, static_cast<Lehrer*>(gewaehlt), antwort);
    else if (art == 4)
        vertretungsaktion::fachSetzen(v_, static_cast<Fach*>(gewaehlt));
    else
        vertretungsaktion::raumEintragen(v_, static_cast<Raum*>(gewaehlt), antwort);
}

void VertretungsWahlFenster::setzeFrei(bool frei)
{
    vertretungsaktion::freiSetzen(v_, frei);
}

void VertretungsWahlFenster::setzeAngerechnet(bool angerechnet)
{
    vertretungsaktion::anrechnen(v_, angerechnet);
}

// Moves to the previous (-1) or next (1) record. With a linked day window its listed rows and
// their order decide, invalid records included if they are shown; otherwise the valid records of
// the date that have a lesson are ordered by the stored sort kind. When naechste finds none, the
// window stays as it is.
void VertretungsWahlFenster::schritt(int richtung)
{
    std::vector<Vertretung*> liste;
    if (tagesfenster_) {
        liste = tagesfenster_->liste();
    } else {
        for (Vertretung* v : schule()->vertretungenAnDatum(v_->datum()))
            if (v->gueltig() && v->setzung())
                liste.push_back(v);
        Vertretungsordnung::ordne(liste, Einstellungen::instanz().lies(praef::vSortArt));
    }
    Vertretung* ziel = Vertretungsordnung::naechste(liste, v_, richtung);
    if (!ziel)
        return;
    // Read before this window may close and be gone.
    const QPointer<VertretungenFenster> tagesfenster = tagesfenster_;
    // The opener gets this window to replace, so no member is touched after the call; the day
    // window learns of the new window through the local copy.
    auto* neu = qobject_cast<VertretungsWahlFenster*>(fensteroeffner::wahlfenster(ziel, this));
    if (tagesfenster)
        tagesfenster->setzeWahlfenster(neu);
}

void VertretungsWahlFenster::setzeTagesfenster(VertretungenFenster* fenster)
{
    tagesfenster_ = fenster;
}

// The linked window has no day window to step through.
void VertretungsWahlFenster::folgeVerknuepfung(bool zu)
{
    if (Vertretung* ziel = zu ? v_->zu() : v_->von())
        fensteroeffner::wahlfenster(ziel, this);
}

QStringList VertretungsWahlFenster::vorgegebeneBemerkungen() const
{
    QStringList titel;
    for (const VBemerkung* b : nachNr(schule()->vBemerkung()))
        titel << b->bemerkung();
    return titel;
}

QPushButton* VertretungsWahlFenster::bemerkungsKnopf(QWidget* eltern, bool fuerLehrer)
{
    auto* knopf = new QPushButton(QStringLiteral("Vorgaben"), eltern);
    auto* menue = new QMenu(knopf);
    knopf->setMenu(menue);
    // Read when opened: the settings may have changed the list meanwhile.
    connect(menue, &QMenu::aboutToShow, this, [this, menue, fuerLehrer] {
        menue->clear();
        for (const QString& titel : vorgegebeneBemerkungen())
            menue->addAction(titel, this, [this, fuerLehrer, titel] { fuegeBemerkungAn(fuerLehrer, titel); });
        // A disabled line explains the empty list instead of leaving the button without a visible
        // menu.
        if (menue->isEmpty())
            menue->addAction(QStringLiteral("keine Vertretungsbemerkungen"))->setEnabled(false);
    });
    return knopf;
}

// Appends a preset remark after a space: "Buch" added to "Seite 3" gives "Seite 3 Buch", and an
// empty field takes the remark alone. It is written at once, without waiting for the field to be
// left.
void VertretungsWahlFenster::fuegeBemerkungAn(bool fuerLehrer, const QString& bemerkung)
{
    if (!v_->isLive())
        return;
    // Built on what the field shows, so that text typed and not yet entered is kept.
    QLineEdit* feld = fuerLehrer ? lehrerInfo_ : klassenInfo_;
    const QString text = feld->text().isEmpty() ? bemerkung : feld->text() + QLatin1Char(' ') + bemerkung;
    vertretungsaktion::bemerkungSetzen(v_, fuerLehrer, text);
    // Set here because felder skips a field that has the focus and would leave the old text
    // standing.
    feld->setText(text);
}

// The substitute gives this lesson instead of one of his own in the four weeks around it.
QMenu* VertretungsWahlFenster::erzeugeStattMenue()
{
    // Without a substitute or a lesson there is nothing to swap; the caller has to expect null and
    // deletes a returned menu itself.
    Lehrer* t = v_->lehrer();
    const Setzung* s = v_->setzung();
    if (!t || !s)
        return nullptr;
    auto* menue = new QMenu(this);
    // Gives day 1 of the week before. Example: for day 3 on the 18th, start is 9 days earlier, the
    // 9th; in the second pass (woche 1) day 3 is 9 + 7 + 2 = 18 again. The menu thus covers one
    // week before, the week itself and two after.
    const QDate start = v_->datum().addDays(-(s->tag() + 6));
    const Ferientest istFerien = schule()->regeln().istFerien;
    for (int woche = 0; woche < 4; ++woche) {
        if (woche)
            menue->addSeparator();
        for (int tag = 1; tag <= schule()->maximaleTage(); ++tag) {
            const QDate d = start.addDays(7 * woche + tag - 1);
            QMenu* unter = menue->addMenu(QLocale(QLocale::German, QLocale::Germany).toString(d, QStringLiteral("ddd, dd. MMM")));
            unter->setEnabled(!istFerien(d));
            // Only the substitution's own day carries a mark, so the others show no empty box.
            unter->menuAction()->setCheckable(d == v_->datum());
            unter->menuAction()->setChecked(d == v_->datum());
            for (int k = 1; k <= 16; ++k) {
                // The timetable version is looked up per date, since a different one may hold in a
                // neighbouring week.
                const std::vector<Setzung*> dort = nachNr(t->setzungenInWoche(schule()->versionAnDatum(d), tag, k));
                // Left out are periods without a lesson, lessons that are themselves substituted
                // that day and periods in which the teacher already stands in.
                if (dort.empty() || dort.front()->wirdVertretenAnDatum(d) || t->vertrittSchonAnDatum(d, k))
                    continue;
                Setzung* eigen = dort.front();
                unter->addAction(schule()->zeitFuerStunde(k, d) + QLatin1Char(' ') + eigen->kurzZeileMitRaum(), this,
                                 [this, eigen, d] { vertretungsaktion::stattEintragen(v_, eigen, d); });
            }
            if (unter->isEmpty())
                unter->setEnabled(false);
        }
    }
    return menue;
}

// Settles this lesson as the same lesson was settled a week or two before, or a week after.
void VertretungsWahlFenster::wieAmMenue()
{
    QMenu menue(this);
    for (int tage : {-14, -7, 7}) {
        const QDate d = v_->datum().addDays(tage);
        Vertretung* g = v_->setzung() ? v_->setzung()->vertretungAnDatum(d) : nullptr;
        QAction* a = menue.addAction(QLocale(QLocale::German, QLocale::Germany).toString(d, QStringLiteral("ddd, dd. MMM")));
        // g is null when that date has no such record; disabling the entry is what lets the
        // handler use g unchecked.
        a->setEnabled(g);
        connect(a, &QAction::triggered, this, [this, g] {
            // One difference is taken over per choice: the cancellation first, else the teacher,
            // else the room. If both teacher and room differ, the first choice enters the teacher
            // and, once he is entered, a second choice enters the room.
            if (g->frei() && !v_->frei()) {
                setzeFrei(true);
            } else if (g->lehrer() && g->lehrer() != v_->lehrer()) {
                vertretungsaktion::lehrerEintragen(v_, g->lehrer(), [this](const QString& m, const QString& i) { return frage(m, i); });
            } else if (g->raum() && g->raum() != v_->raum()) {
                vertretungsaktion::raumEintragen(v_, g->raum(), [this](const QString& m, const QString& i) { return frage(m, i); });
            }
        });
    }
    menue.exec(QCursor::pos());
}

// Returns the lessons of the shown element in one period, in the week and on the day that
// Kandidaten gives for the record; empty while no element is shown. The plan and its menu share
// it, so both work from the same lessons.
std::vector<Setzung*> VertretungsWahlFenster::planSetzungen(int stunde) const
{
    const Kandidaten k(v_);
    return element_ ? nachNr(element_->setzungenInWoche(k.woche(), k.tag(), stunde)) : std::vector<Setzung*>{};
}

// Which course of a coupling the plans show; with Alt the menu names the courses' info too.
void VertretungsWahlFenster::planMenue(const QPoint& punkt)
{
    const int zeile = plan_->rowAt(punkt.y());
    const std::vector<Setzung*> dort = zeile < 0 ? std::vector<Setzung*>{} : planSetzungen(zeile + 1);
    if (dort.empty())
        return;
    // The key is read once, as the menu is built; pressing Alt later changes nothing.
    const bool mitInfo = QApplication::keyboardModifiers() & Qt::AltModifier;
    QMenu menue(QStringLiteral("VPlan Contextmenu"), this);
    for (Setzung* s : dort) {
        menue.addAction(mitInfo ? s->kurzZeileMitRaumUndInfo() : s->kurzZeileMitRaum(), this,
                        [this, s] { planaktion::anzeigeWaehlen(*s, element_); });
    }
    menue.exec(plan_->viewport()->mapToGlobal(punkt));
}

// A teacher who has the class at the edge of a day may bring that lesson into this slot.
void VertretungsWahlFenster::verlegenMenue(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(kandidaten_.size()))
        return;
    auto* l = dynamic_cast<Lehrer*>(kandidaten_[static_cast<std::size_t>(zeile)]);
    const std::vector<Kandidaten::Verlegung> eintraege = l ? Kandidaten(v_).verlegungen(l) : std::vector<Kandidaten::Verlegung>{};
    if (eintraege.empty())
        return;
    QMenu menue(this);
    // Splits the entries into four equal weeks, which presumes the same number in each. With 8
    // entries jeWoche is 2 and separators come before indexes 2, 4 and 6; with fewer than 4 it is
    // 0, which the condition tests first to avoid a modulo by zero.
    const std::size_t jeWoche = eintraege.size() / 4;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (i && jeWoche && i % jeWoche == 0)
            menue.addSeparator();
        const Kandidaten::Verlegung e = eintraege[i];
        // arg with three arguments fills the places in one pass, so a percent sign in a lesson's
        // text is not taken for a place marker.
        QAction* a = menue.addAction(QStringLiteral("%1 %2 %3").arg(
            QLocale(QLocale::German, QLocale::Germany).toString(e.datum, QStringLiteral("ddd, dd. MMM")),
            schule()->zeitFuerStunde(e.setzung->stunde(), e.datum), e.setzung->kurzZeileMitRaum()));
        // Moves that are not possible stay visible but cannot be chosen.
        a->setEnabled(e.moeglich);
        connect(a, &QAction::triggered, this,
                [this, l, e] { vertretungsaktion::verlegtEintragen(v_, l, e.setzung, e.datum); });
    }
    menue.exec(QCursor::pos());
}
