/*
 * Lists one day's substitutions in a sortable table and starts the work on them: absence windows,
 * short-notice stamps, deletion, printing, mail and the window for choosing a substitute.
 * neuListen collects and filters the records into liste_, orders them and writes one table row per
 * entry, so a row number is also an index into liste_; sorting and the selection helpers rely on
 * that. A relisting or a sort reads the selection first and restores it afterwards. The window and
 * its current choice window know each other, which lets the latter step through the rows shown
 * here.
 */
#include "VertretungenFenster.h"

#include "Records.h"

#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "Fensteroeffner.h"
#include "Kalender.h"
#include "Legende.h"
#include "NachNr.h"
#include "Praeferenzbindung.h"
#include "Schulfenster.h"
#include "Schultage.h"
#include "TavoPicker.h"
#include "Vertretungsbilder.h"
#include "Vertretungsaktionen.h"
#include "Vertretungsordnung.h"
#include "VertretungsWahlFenster.h"
#include "Zeilenwahl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Column identifiers 1 to 10 and the sort kind each stores in "vSortArt" (-1: does not sort).
constexpr std::array<int, 10> sortArten = {0, 1, 2, 3, 4, 5, -1, 6, 7, 8};
// Titles by zero-based index; the column identifiers used in this class are one higher, so Bem at
// index 6 is identifier 7, whose -1 in sortArten keeps it from sorting.
const QStringList spaltenTitel = {QStringLiteral("Std"),   QStringLiteral("fehlt"), QStringLiteral("Kl"),
                                  QStringLiteral("Fa"),    QStringLiteral("Ko"),    QStringLiteral("Ra fehlt"),
                                  QStringLiteral("Bem"),   QStringLiteral("Vertr"), QStringLiteral("VFa"),
                                  QStringLiteral("VRa")};

Einstellungen& einstellungen()
{
    return Einstellungen::instanz();
}

template <class E>
QString kuerzel(const E* e)
{
    return e ? e->kuerzel() : QString();
}
} // namespace

VertretungenFenster::VertretungenFenster(Schule* schule, const QDate& datum, QWidget* parent)
    : Tagesfenster(schule, datum, parent)
{
    setzeTitel(QStringLiteral("Vertretungen"));
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    auto* kopf = new QHBoxLayout;
    auto* heute = new QPushButton(QStringLiteral("Heute"), mitte);
    titel_ = new QLabel(mitte);
    unterrichtsfrei_ = new QLabel(QStringLiteral("Unterrichtsfreier Tag"), mitte);
    unterrichtsfrei_->setStyleSheet(QStringLiteral("color: rgb(128, 0, 255); font-weight: bold; font-size: 18pt;"));
    inaktiv_ = praeferenzbindung::flag(mitte, praef::vInaktivAusblenden, QStringLiteral("ungültige ausblenden"));
    kopf->addWidget(kalender());
    kopf->addWidget(heute);
    kopf->addWidget(titel_, 1);
    kopf->addWidget(unterrichtsfrei_);
    kopf->addWidget(inaktiv_);
    layout->addLayout(kopf);

    tabelle_ = new QTableWidget(0, static_cast<int>(spaltenTitel.size()), mitte);
    tabelle_->setHorizontalHeaderLabels(spaltenTitel);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->horizontalHeader()->setDefaultSectionSize(58);
    tabelle_->setColumnWidth(6, 220);
    layout->addWidget(tabelle_, 1);

    auto* fuss = new QHBoxLayout;
    const auto knopf = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, mitte);
        fuss->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    knopf(QStringLiteral("Lehrer fehlen …"), [this] { oeffneFehlfenster(1); });
    knopf(QStringLiteral("Klassen fehlen …"), [this] { oeffneFehlfenster(2); });
    knopf(QStringLiteral("Räume fehlen …"), [this] { oeffneFehlfenster(5); });
    fuss->addStretch();
    // These three act on selected rows, so they are kept in auswahlKnoepfe_ for knoepfe to enable
    // or disable together.
    auswahlKnoepfe_[0] = knopf(QStringLiteral("Adhoc setzen"), [this] { setzeKurzfristig(true); });
    auswahlKnoepfe_[1] = knopf(QStringLiteral("Adhoc löschen"), [this] { setzeKurzfristig(false); });
    auswahlKnoepfe_[2] = knopf(QStringLiteral("Löschen"), [this] { loescheAuswahl(); });
    knopf(QStringLiteral("Email …"), [this] { mail(); });
    knopf(QStringLiteral("Drucken …"), [this] {
        Fensterangaben angaben;
        angaben.datum = this->datum();
        fensteroeffner::schulfenster(this->schule(), fensterkennung::vPlnDruck, angaben);
    });
    // The empty slot is a placeholder: the real handler needs the button itself, which exists once
    // knopf has returned, and is connected next.
    auto* symbole = knopf(QStringLiteral("Symbole …"), [] {});
    connect(symbole, &QPushButton::clicked, this, [symbole] {
        legende::zeige(symbole, QStringLiteral("Legende der Vertretungen"), legende::tagesfenster());
    });
    layout->addLayout(fuss);
    setCentralWidget(mitte);
    resize(900, 480);

    connect(heute, &QPushButton::clicked, kalender(), &TavoPicker::heuteAction);
    einstellungen().beobachte(this, praef::vInaktivAusblenden, [this] { neuListen(); });
    connect(tabelle_, &QTableWidget::cellDoubleClicked, this, [this](int z, int) { waehle(z); });
    connect(tabelle_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { sortiereNachSpalte(spalte + 1); });
    connect(tabelle_, &QTableWidget::itemSelectionChanged, this, &VertretungenFenster::knoepfe);
    tabelle_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabelle_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Below the last row rowAt gives -1 and no menu opens. To the right of the last column
        // columnAt gives -1 as well, which becomes identifier 0 and yields no entries.
        const int z = tabelle_->rowAt(p.y());
        const QStringList eintraege = z < 0 ? QStringList()
                                            : kontextEintraege(liste_[static_cast<std::size_t>(z)], tabelle_->columnAt(p.x()) + 1);
        if (eintraege.isEmpty())
            return;
        tabelle_->selectionModel()->select(tabelle_->model()->index(z, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QMenu menue(QStringLiteral("Vertretungen Contextmenu"), this);
        for (const QString& e : eintraege)
            menue.addAction(e);
        menue.exec(tabelle_->viewport()->mapToGlobal(p));
    });
    // Last, because neuListen writes to the labels, the table and the three selection buttons,
    // which must exist by then.
    neuListen();
}

void VertretungenFenster::neuListen()
{
    titel_->setText(QLocale(QLocale::German, QLocale::Germany).toString(datum(), QStringLiteral("dddd, dd. MMMM")));
    unterrichtsfrei_->setVisible(!Schultage(schule()->maximaleTage(), schule()->regeln().istFerien).enthaelt(datum()));
    // auswahl translates selected rows through liste_, so it has to run before the list is
    // emptied.
    const std::vector<Vertretung*> vorher = auswahl();
    liste_.clear();
    const bool ohneUngueltige = einstellungen().lies(praef::vInaktivAusblenden);
    // An entry without a lesson is left out in either setting; zeile relies on this when it uses
    // the lesson unchecked.
    for (Vertretung* v : schule()->vertretungenAnDatum(datum()))
        if (v->setzung() && (!ohneUngueltige || v->gueltig()))
            liste_.push_back(v);
    Vertretungsordnung::ordne(liste_, sortArt_, sortAufsteigend_);
    tabelle_->setRowCount(static_cast<int>(liste_.size()));
    for (std::size_t i = 0; i < liste_.size(); ++i)
        zeile(static_cast<int>(i), liste_[i]);
    waehleWieder(vorher);
    knoepfe();
}

// Fills row z, with texte and farben running in parallel, one entry per column; a column added to
// one must be added to the other and to spaltenTitel. Setting an item deletes the one that was
// there, so the method serves for refilling as well.
void VertretungenFenster::zeile(int z, Vertretung* v)
{
    const Setzung* s = v->setzung();
    const Kurs* kurs = s->kurs();
    // The first absent teacher is shown; the record's own fLehrer stands in when this list is
    // empty.
    const std::vector<Lehrer*> fehlend = v->fehlendeLehrer();
    const QStringList texte = {
        QString::number(s->stunde()),
        fehlend.empty() ? kuerzel(v->fLehrer()) : kuerzel(fehlend.front()),
        kurs ? kuerzel(kurs->angezeigteKlasse()) : QString(),
        kurs ? kuerzel(kurs->fach()) : QString(),
        kurs ? kuerzel(kurs->kopplung()) : QString(),
        kuerzel(v->fRaum()),
        v->bem() + QLatin1Char(' ') + v->lehrerInfo(),
        v->vertretungsLehrer(),
        kuerzel(v->fach()),
        v->vertretungsRaum(),
    };
    const QColor farben[] = {v->farbe(),     v->lehrerFarbe(), v->farbe(), v->farbe(), v->farbe(),
                             v->raumFarbe(), v->farbe(),       v->farbe(), v->farbe(), v->farbe()};
    for (int c = 0; c < texte.size(); ++c) {
        auto* item = new QTableWidgetItem(texte[c]);
        item->setForeground(farben[c]);
        if (c == 0)
            item->setIcon(QIcon(QPixmap::fromImage(Vertretungsbilder::vertretungBild(*v))));
        // Backgrounds depend on the course colour setting: with it on, an invalid record gets a
        // faint grey (alpha 77 of 255, about 30 percent) in place of the course colour; with it
        // off, neither is painted.
        if (!v->gueltig() && Einstellungen::instanz().lies(praef::vertrKursfarbe))
            item->setBackground(QColor(211, 211, 211, 77));
        else if (kurs && Einstellungen::instanz().lies(praef::vertrKursfarbe))
            item->setBackground(QColor(kurs->farbe()));
        tabelle_->setItem(z, c, item);
    }
}

std::vector<Vertretung*> VertretungenFenster::auswahl() const
{
    return zeilenwahl::eintraege(*tabelle_, liste_);
}

void VertretungenFenster::knoepfe()
{
    const bool etwas = tabelle_->selectionModel()->hasSelection();
    for (QPushButton* b : auswahlKnoepfe_)
        b->setEnabled(etwas);
}

// Flips the direction remembered for this sort kind and reorders the existing list without
// collecting the records again. The flags start as false, so the first click on a column sorts
// ascending and the second descending. Example: identifier 8 maps to kind 6 and uses flag 7;
// identifier 7 maps to -1 and returns at once.
void VertretungenFenster::sortiereNachSpalte(int spalte)
{
    if (spalte < 1 || spalte > 10 || sortArten[static_cast<std::size_t>(spalte - 1)] < 0)
        return;
    const int art = sortArten[static_cast<std::size_t>(spalte - 1)];
    aufsteigend_[static_cast<std::size_t>(art) + 1] = !aufsteigend_[static_cast<std::size_t>(art) + 1];
    sortArt_ = art;
    sortAufsteigend_ = aufsteigend_[static_cast<std::size_t>(art) + 1];
    // The kind, not the direction, is stored; the choice window uses it for stepping when no day
    // window is linked.
    einstellungen().setze(praef::vSortArt, art);
    // Selected rows must be turned into records before ordne moves those records to other rows.
    const std::vector<Vertretung*> vorher = auswahl();
    Vertretungsordnung::ordne(liste_, art, sortAufsteigend_);
    for (std::size_t i = 0; i < liste_.size(); ++i)
        zeile(static_cast<int>(i), liste_[i]);
    waehleWieder(vorher);
}

void VertretungenFenster::waehleWieder(const std::vector<Vertretung*>& vorher)
{
    zeilenwahl::setzeEintraege(*tabelle_, liste_, vorher);
    knoepfe();
}

void VertretungenFenster::markiere(const Vertretung* vertretung)
{
    const auto it = std::find(liste_.begin(), liste_.end(), vertretung);
    if (it == liste_.end())
        return;
    const int z = static_cast<int>(it - liste_.begin());
    tabelle_->selectionModel()->select(tabelle_->model()->index(z, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabelle_->scrollToItem(tabelle_->item(z, 0));
}

void VertretungenFenster::waehle(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size()))
        return;
    Vertretung* v = liste_[static_cast<std::size_t>(zeile)];
    if (!v->gueltig()) {
        QMessageBox::critical(this, QStringLiteral("Vertretung"),
                              QStringLiteral("Vertretung unnötig. Alle beteiligten Klassen fehlen in dieser Stunde."));
        return;
    }
    // The old choice window is handed over for replacement when the setting asks for a single one
    // and it still exists; otherwise null is passed. The result is remembered either way, so the
    // next double click refers to the newest window.
    const bool ersetzen = einstellungen().lies(praef::vEinWahlFenster) && wahlfenster_;
    setzeWahlfenster(qobject_cast<VertretungsWahlFenster*>(
        fensteroeffner::wahlfenster(v, ersetzen ? wahlfenster_.data() : nullptr)));
}

void VertretungenFenster::setzeWahlfenster(VertretungsWahlFenster* fenster)
{
    wahlfenster_ = fenster;
    if (fenster)
        fenster->setzeTagesfenster(this);
}

// Remembers one window per kind, indexed by the kind itself: 1 for teachers, 2 for classes, 5 for
// rooms. The array has six places, so a kind outside 0 to 5 must not be passed.
void VertretungenFenster::oeffneFehlfenster(int art)
{
    Fensterangaben angaben;
    angaben.datum = datum();
    angaben.art = art;
    // A reference, so the assignment below updates the remembered window; the QPointer turns null
    // when that window is destroyed, and then nothing is offered for replacement.
    QPointer<QWidget>& offen = fehlfenster_[static_cast<std::size_t>(art)];
    const bool ersetzen = einstellungen().lies(praef::vEinFehlFenster) && offen;
    offen = fensteroeffner::schulfenster(schule(), fensterkennung::fehl, angaben, ersetzen ? offen.data() : nullptr);
}

QStringList VertretungenFenster::kontextEintraege(const Vertretung* v, int spalte)
{
    QStringList result;
    const Kurs* kurs = v->setzung() ? v->setzung()->kurs() : nullptr;
    switch (spalte) {
    case 2:
        for (const Lehrer* l : v->fehlendeLehrer())
            result << l->kuerzel();
        break;
    case 3:
        if (kurs)
            for (const Klasse* k : nachNr(kurs->klassen()))
                result << k->kuerzel();
        break;
    case 5:
        // Without a coupling the menu stays empty; otherwise this lesson's own course is ticked
        // among those coupled with it.
        if (kurs && kurs->kopplung())
            for (const Kurs* k : kurs->gekoppelteKurse())
                result << (k == kurs ? QStringLiteral("✓ ") : QString()) + k->langZeile();
        break;
    case 6:
        for (const Raum* r : v->fehlendeRaeume())
            result << r->kuerzel();
        break;
    case 7:
        for (const QString& text : {v->lehrerInfo(), v->klassenInfo()})
            if (!text.isEmpty())
                result << text;
        break;
    default:
        break;
    }
    return result;
}

// Stamps the selected records with today's date or with one far enough back. The 216000 seconds
// are 60 hours, cut to a date: on a Wednesday at 10:00 this gives Sunday, at 13:00 Monday.
void VertretungenFenster::setzeKurzfristig(bool an)
{
    const std::vector<Vertretung*> gewaehlt = auswahl();
    if (gewaehlt.empty())
        return;
    // Cleared means 60 hours back: out of every 24-hour window.
    const QDate stempel = an ? Kalender::heute() : QDateTime::currentDateTime().addSecs(-216000).date();
    vertretungsaktion::kurzfristigSetzen(schule(), gewaehlt, stempel);
}

void VertretungenFenster::loescheAuswahl()
{
    // The selection is copied out first, so changes to the table during the deletion do not alter
    // which records are meant.
    const std::vector<Vertretung*> gewaehlt = auswahl();
    if (gewaehlt.empty())
        return;
    vertretungsaktion::loeschen(schule(), gewaehlt);
}

// Confirmation, then one mail per substitute through the local mail program when there is one,
// else the desktop's composer; the log says what went out.
void VertretungenFenster::mail()
{
    Fensterangaben angaben;
    angaben.datum = datum();
    zeigeSchulblatt(schule(), fensterkennung::vertretungsmail, angaben, this);
}
