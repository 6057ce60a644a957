/*
 * Lets the planner pick and confirm a day, edit that day's general remark and send the
 * substitution plan out as print, HTML or mail. Two conditions steer the buttons: the
 * confirmation, which a change of day takes back, and the stored choice of configurations, which
 * is read afresh from the preferences. The remark lives in a school record; the field is a working
 * copy whose modified mark tells whether typed text still waits to be taken. Each way out first
 * takes that text into the record and then reads the configurations or hands the day on.
 */
#include "Vertretungsplandialog.h"

#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "HtmlVertretungsblatt.h"
#include "Kalender.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Schulfenster.h"
#include "TavoPicker.h"
#include "Textmass.h"
#include "Vertretungsplanablage.h"
#include "Vertretungsplandruck.h"
#include "Vertretungsplaneinstellungsblatt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using S = vplan::Schluessel;

// What the published plan takes of a configuration.
Vertretungsplankonfiguration fuerHtml(const Vertretungsplaneinstellung& e)
{
    Vertretungsplankonfiguration k;
    k.orLe = e.an(S::orMitLehrer);
    k.orKl = e.an(S::orMitKlasse);
    k.orFa = e.an(S::orMitFach);
    k.orRa = e.an(S::orMitRaum);
    k.veLe = e.an(S::veMitLehrer);
    k.veKl = e.an(S::veMitKlasse);
    k.veFa = e.an(S::veMitFach);
    k.veRa = e.an(S::veMitRaum);
    k.mitKo = e.an(S::mitKo);
    k.mitVOhneKl = e.an(S::mitVOhneKl);
    k.mitLeName = e.leNamen();
    k.mitBemSchueler = e.klassenBemerkung();
    k.mitAllgBem = e.an(S::mitAllgBem);
    k.mitAdhoc = e.an(S::mitAdhoc);
    k.gemischt = e.gemischt();
    // The three lists of absences are kept as numbers; a value other than 0 switches the list on.
    k.fehlLe = e.wert(S::mitFehlLe) != 0;
    k.fehlKl = e.wert(S::mitFehlKl) != 0;
    k.fehlRa = e.wert(S::mitFehlRa) != 0;
    k.mitGrund = e.an(S::mitGrund);
    k.vpMatrix = e.wert(S::vpMatrix);
    k.erMatrix = e.wert(S::erMatrix);
    return k;
}

} // namespace

Vertretungsplandialog::Vertretungsplandialog(Schule* schule, const QDate& datum, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Vertretungsplan"), parent)
{
    ohneElementliste();
    auto* tag = new QHBoxLayout;
    tag->addWidget(new QLabel(QStringLiteral("Datum:")));
    picker_ = new TavoPicker;
    tag->addWidget(picker_);
    datumOkKnopf_ = new QPushButton(QStringLiteral("Datum bestätigen"));
    tag->addWidget(datumOkKnopf_);
    tag->addStretch(1);
    eigenerBereich()->addLayout(tag);

    auto* bemerkung = new QHBoxLayout;
    bemerkung->addWidget(new QLabel(QStringLiteral("Allgemeine Bemerkung:")));
    bemerkung_ = new QLineEdit;
    bemerkung->addWidget(bemerkung_, 1);
    eigenerBereich()->addLayout(bemerkung);

    auto* einstellungen = new QGroupBox(QStringLiteral("Einstellungen"));
    auto* raster = new QGridLayout(einstellungen);
    // The configuration number runs from 1, while the array slot and the grid row run from 0:
    // configuration 3 sits in slot 2 and row 2.
    for (int nr = 1; nr <= 4; ++nr) {
        auto* box = praeferenzbindung::flag(einstellungen, Vertretungsplanablage::wahl(nr),
                                            QStringLiteral("Einstellung %1 drucken").arg(nr));
        // The buttons follow the choice, also when another window makes it.
        Einstellungen::instanz().beobachte(this, Vertretungsplanablage::wahl(nr), [this] { druckWahlAction(); });
        wahl_[static_cast<std::size_t>(nr - 1)] = box;
        auto* aendern = new QPushButton(QStringLiteral("Ändern …"));
        connect(aendern, &QPushButton::clicked, this, [this, nr] { aendernAction(nr); });
        raster->addWidget(box, nr - 1, 0);
        raster->addWidget(aendern, nr - 1, 1);
    }
    eigenerBereich()->addWidget(einstellungen);

    auto* veroeffentlichen = new QHBoxLayout;
    html_ = new QPushButton(QStringLiteral("Als HTML …"));
    mail_ = new QPushButton(QStringLiteral("Email senden …"));
    veroeffentlichen->addWidget(html_);
    veroeffentlichen->addWidget(mail_);
    veroeffentlichen->addStretch(1);
    eigenerBereich()->addLayout(veroeffentlichen);

    connect(picker_, &QDateEdit::dateChanged, this, &Vertretungsplandialog::datePickerAction);
    connect(datumOkKnopf_, &QPushButton::clicked, this, &Vertretungsplandialog::datumOkAction);
    connect(bemerkung_, &QLineEdit::editingFinished, this, &Vertretungsplandialog::bemerkungAktion);
    connect(html_, &QPushButton::clicked, this, &Vertretungsplandialog::htmlAction);
    connect(mail_, &QPushButton::clicked, this, &Vertretungsplandialog::eMailAction);
    // An invalid day falls back to today. The signals are connected by now, but the picker reports
    // a change only when the day differs from the one it already shows.
    setzeDatum(datum.isValid() ? datum : Kalender::heute());
    // Called directly for the case that the picker stood on this day already and sent no signal;
    // otherwise the day and its remark would stay unset. Running it twice does no harm.
    datePickerAction();
}

void Vertretungsplandialog::setzeDatum(const QDate& datum)
{
    picker_->setDate(datum);
}

// A new day must be confirmed again before anything goes out.
void Vertretungsplandialog::datePickerAction()
{
    // The day has to be taken over first, because the remark is looked up by it.
    datum_ = picker_->date();
    holeAllgBemerkung();
    datumOk_ = false;
    datumOkKnopf_->setEnabled(true);
    druckWahlAction();
}

void Vertretungsplandialog::datumOkAction()
{
    datumOk_ = true;
    datumOkKnopf_->setEnabled(false);
    druckWahlAction();
}

void Vertretungsplandialog::druckWahlAction()
{
    // The loop counts the chosen configurations and leaves the highest in aktiver_. With 1 and 3
    // chosen the count is 2 and aktiver_ is 3, so HTML stays off; with 3 alone it goes on once the
    // day is confirmed. With none chosen aktiver_ keeps its former value.
    int gewaehlt = 0;
    for (int nr = 1; nr <= 4; ++nr)
        if (Vertretungsplanablage::gewaehlt(nr)) {
            ++gewaehlt;
            aktiver_ = nr;
        }
    druckEnable();
    html_->setEnabled(datumOk_ && gewaehlt == 1);
    // Mail depends on the confirmed day alone, not on the chosen configurations.
    mail_->setEnabled(datumOk_);
}

bool Vertretungsplandialog::druckbar() const
{
    // Printing needs both the confirmed day and at least one chosen configuration. The choice is
    // asked of the preferences, not of the boxes, so a choice made in another window counts too.
    if (!datumOk_)
        return false;
    for (int nr = 1; nr <= 4; ++nr)
        if (Vertretungsplanablage::gewaehlt(nr))
            return true;
    return false;
}

void Vertretungsplandialog::aendernAction(int nr)
{
    // The sheet stores its values itself, so its result is not needed: the next print or export
    // reads the preferences again.
    Vertretungsplaneinstellungsblatt(nr, this).exec();
}

VBemAllg* Vertretungsplandialog::allgBemerkung() const
{
    // Should several records carry the same day, the one with the lowest id wins, whatever order
    // the school lists them in. Display, change and removal thus agree on one record. The result
    // is null when the day has none.
    VBemAllg* gefunden = nullptr;
    for (VBemAllg* b : schule()->vBemAllg())
        if (b->datum() == datum_ && (!gefunden || b->id() < gefunden->id()))
            gefunden = b;
    return gefunden;
}

void Vertretungsplandialog::holeAllgBemerkung()
{
    const VBemAllg* b = allgBemerkung();
    bemerkung_->setText(b ? b->bemerkung() : QString());
    // The field now equals the record, so a later update may refill it and closing has nothing to
    // take over.
    bemerkung_->setModified(false);
}

void Vertretungsplandialog::bemerkungAktion()
{
    const QString text = bemerkung_->text();
    VBemAllg* b = allgBemerkung();
    // The mark goes before the record is touched: from here on the text counts as taken, and
    // aktualisiere may refill the field from the record.
    bemerkung_->setModified(false);
    // Text without a record inserts one, an emptied field removes it, and differing text changes
    // it. Equal text, or an empty field on a day without a record, matches no branch and so opens
    // no undo step. That is why this method can be called before each output without a check.
    if (!b && !text.isEmpty()) {
        // The action lives until the end of the block, so the insertion and the three values set
        // after it fall within the same step.
        store::Context::Action schritt(context(), QStringLiteral("Allgemeine Bemerkung eintragen"));
        b = context().insert<VBemAllg>();
        b->setSchule(schule());
        b->setDatum(datum_);
        b->setBemerkung(text);
    } else if (b && text.isEmpty()) {
        store::Context::Action schritt(context(), QStringLiteral("Allgemeine Bemerkung löschen"));
        context().remove(b);
    } else if (b && text != b->bemerkung()) {
        store::Context::Action schritt(context(), QStringLiteral("Allgemeine Bemerkung ändern"));
        b->setBemerkung(text);
    }
}

void Vertretungsplandialog::aktualisiere(const store::ChangeSet& aenderungen)
{
    Druckdialog::aktualisiere(aenderungen);
    // Undo and redo reach the field too, unless the planner is typing in it.
    if (!bemerkung_->isModified())
        holeAllgBemerkung();
}

// A remark typed and not yet taken is kept when the dialog closes.
void Vertretungsplandialog::closeEvent(QCloseEvent* ereignis)
{
    if (bemerkung_->isModified())
        bemerkungAktion();
    Druckdialog::closeEvent(ereignis);
}

std::unique_ptr<Druck> Vertretungsplandialog::erstelleDruck()
{
    // The field may hold text not yet taken; storing it first keeps the printed remark and the
    // day's record the same.
    bemerkungAktion();
    std::vector<Vertretungsplaneinstellung> einstellungen;
    // The settings are collected in ascending number: with 1 and 3 chosen, the print gets those
    // two in that order.
    for (int nr = 1; nr <= 4; ++nr)
        if (Vertretungsplanablage::gewaehlt(nr))
            einstellungen.push_back(Vertretungsplanablage::lies(nr));
    return Vertretungsplandruck::erstelle(*schule(), datum_, bemerkung_->text(), einstellungen, grundlage(),
                                          Schriftmass(Druckgrundlage::druckSchrift(*schule())));
}

void Vertretungsplandialog::htmlAction()
{
    bemerkungAktion();
    // The button is enabled only while exactly one configuration is chosen, so the highest chosen,
    // aktiver_, is that one.
    HtmlVertretungsblatt::veroeffentliche(this, *schule(), datum_, fuerHtml(Vertretungsplanablage::lies(aktiver_)),
                                          bemerkung_->text());
}

void Vertretungsplandialog::eMailAction()
{
    // Only the day is handed to the mail sheet, not the remark, so typed text has to be in the
    // record before the sheet opens.
    bemerkungAktion();
    Fensterangaben angaben;
    angaben.datum = datum_;
    zeigeSchulblatt(schule(), fensterkennung::vertretungsmail, angaben, this);
}
