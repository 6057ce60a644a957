/*
 * Provides the common window of the print dialogs: the elements on the left, options on the right,
 * and the ways to preview, save or print. A derived dialog adds the parts it needs while it is
 * built, such as element list, kinds, range, options and remark, and supplies the print through
 * erstelleDruck(). Preview, PDF and printing share one course: ask about lessons beyond the range,
 * store the remarks, then build the print. Changes to elements_ run through setzeElemente(), which
 * keeps list and buttons in step.
 */
#include "Druckdialog.h"

#include "Dateischreiber.h"

#include "Druck.h"
#include "Druckausgabe.h"
#include "Druckeinrichtung.h"
#include "Druckvorschau.h"
#include "Dokumentname.h"
#include "Druckliste.h"
#include "Einstellungen.h"
#include "Elementwahl.h"
#include "Infoblase.h"
#include "KuerzelWahlController.h"
#include "NachNr.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Stundengrenze.h"
#include "Stundengrenzfrage.h"
#include "Textmass.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace opt = praef::druck;

namespace {

// Monday comes first, so a box's index plus 1 is the day number used by bereich().
const char* const tagNamen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

Einstellungen& einstellungen()
{
    return Einstellungen::instanz();
}

// The day chosen yesterday, as the changed-plans date starts.
QDate abfrageDatum(QWidget* eltern)
{
    QDialog d(eltern);
    d.setWindowTitle(QStringLiteral("Geänderte Pläne seit"));
    d.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(new QLabel(QStringLiteral("Nur die Pläne drucken, die sich seit diesem Tag geändert haben:")));
    auto* kalender = new QCalendarWidget;
    kalender->setSelectedDate(QDate::currentDate().addDays(-1));
    layout->addWidget(kalender);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    layout->addWidget(knoepfe);
    // Cancelling answers an invalid date, which allePlaeneGeklickt() takes as the wish to print
    // all plans again.
    return d.exec() == QDialog::Accepted ? kalender->selectedDate() : QDate();
}

// The font as the print really sets it: a stored family this machine lacks ("Helvetica") is
// printed in the family the font matching puts in its place.
QFont gedruckt(QFont schrift)
{
    schrift.setFamily(QFontInfo(schrift).family());
    return schrift;
}

} // namespace

Druckdialog::Druckdialog(Schule* schule, const QString& titel, QWidget* parent) : Dokumentfenster(schule, parent)
{
    setzeTitel(titel + QStringLiteral(" drucken"));
    auto* mitte = new QWidget;
    auto* haupt = new QHBoxLayout(mitte);
    links_ = new QVBoxLayout;
    liste_ = new Druckliste;
    links_->addWidget(liste_);
    haupt->addLayout(links_, 1);
    rechts_ = new QVBoxLayout;
    eigen_ = new QVBoxLayout;
    // Keeps a place above the options for the kinds and the range, whenever a derived dialog adds
    // them.
    rechts_->addLayout(eigen_);
    auto* optionen = new QGroupBox(QStringLiteral("Optionen"));
    optionen_ = new QGridLayout(optionen);
    rechts_->addWidget(optionen);
    optionen->hide(); // until the first option

    schriftZeile_ = new QHBoxLayout;
    schrift_ = new QLabel;
    auto* schriftKnopf = new QPushButton(QStringLiteral("Druckschrift…"));
    connect(schriftKnopf, &QPushButton::clicked, this, &Druckdialog::schriftAendern);
    schriftZeile_->addWidget(schrift_, 1);
    schriftZeile_->addWidget(schriftKnopf);
    rechts_->addLayout(schriftZeile_);
    rechts_->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    auto* seite = new QPushButton(QStringLiteral("Seite einrichten…"));
    connect(seite, &QPushButton::clicked, this, &Druckdialog::seiteEinrichten);
    knoepfe->addWidget(seite);
    knoepfe->addStretch(1);
    const std::pair<const char*, void (Druckdialog::*)()> aktionen[] = {
        {"Vorschau…", &Druckdialog::vorschau}, {"Als PDF sichern…", &Druckdialog::pdf}, {"Drucken…", &Druckdialog::drucken}};
    for (const auto& [text, aktion] : aktionen) {
        auto* k = new QPushButton(QString::fromUtf8(text));
        connect(k, &QPushButton::clicked, this, aktion);
        knoepfe->addWidget(k);
        // Remembered so that druckEnable() can switch them together; page setup stays usable
        // without a selection.
        druckKnoepfe_.push_back(k);
    }
    // The last entry of the table above is printing; an action added behind it would become the
    // default instead.
    druckKnoepfe_.back()->setDefault(true);
    rechts_->addLayout(knoepfe);
    haupt->addLayout(rechts_, 2);
    setCentralWidget(mitte);
    schriftZeigen();
    resize(720, 460);
}

Druckdialog::Druckdialog(Schule* schule, const QString& titel, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, titel, parent)
{
    // Set after the shared constructor has run, so nothing in that one may read the options.
    druckoptionen_ = optionen;
}

Druckdialog::~Druckdialog() = default;

// Adds the button for choosing and fills the list; an empty start means every element on offer for
// the kind, in number order.
void Druckdialog::elementListe(int art, std::vector<Element*> start)
{
    art_ = art;
    auswahl_ = new QPushButton(QStringLiteral("Auswählen…"));
    connect(auswahl_, &QPushButton::clicked, this, &Druckdialog::waehle);
    links_->addWidget(auswahl_);
    setzeElemente(start.empty() ? nachNr(Elementwahl::angebot(schule(), art)) : std::move(start));
}

// The kinds serve as button ids, so zeigeArt() and the click handler need no table of their own.
// The answered column lets the caller add controls below the radio buttons, as Deputatdialog does
// with its page box.
QVBoxLayout* Druckdialog::artenWahl(const QString& titel, const std::vector<std::pair<int, QString>>& arten)
{
    auto* box = new QGroupBox(titel);
    auto* spalte = new QVBoxLayout(box);
    arten_ = new QButtonGroup(this);
    for (const auto& [art, name] : arten) {
        auto* knopf = new QRadioButton(name);
        arten_->addButton(knopf, art);
        spalte->addWidget(knopf);
    }
    eigen_->addWidget(box);
    // idClicked comes from the user's clicks, not from setChecked(), so zeigeArt() can tick a
    // button without calling waehleArt() again.
    connect(arten_, &QButtonGroup::idClicked, this, [this](int art) { waehleArt(art); });
    return spalte;
}

void Druckdialog::zeigeArt(int art)
{
    // Without kinds, or with one that has no button, nothing happens.
    if (arten_ && arten_->button(art))
        arten_->button(art)->setChecked(true);
}

// For dialogs without a choice of kind; those with one override it.
void Druckdialog::waehleArt(int) {}

void Druckdialog::wechsleArt(int art, std::vector<Element*> elemente)
{
    // Kind and elements change together, because waehle() offers the elements of art_ next to the
    // current selection.
    art_ = art;
    setzeElemente(std::move(elemente));
}

void Druckdialog::setzeElemente(std::vector<Element*> elemente)
{
    elemente_ = std::move(elemente);
    listeZeigen();
    // Called last, when elements, list and buttons already agree.
    elementeGeaendert();
}

void Druckdialog::ohneElementliste()
{
    liste_->hide();
    // With the stretch of the left column gone, the options take the whole width; the hidden list
    // itself stays in place.
    if (auto* haupt = qobject_cast<QHBoxLayout*>(centralWidget()->layout()))
        haupt->setStretch(0, 0);
    resize(480, height());
}

void Druckdialog::info(const QString& text)
{
    auto* knopf = new QToolButton;
    knopf->setObjectName(QStringLiteral("info"));
    knopf->setText(QStringLiteral("?"));
    knopf->setToolTip(QStringLiteral("Information"));
    auto* blase = new Infoblase(text, this);
    // The bubble is the context of the connection and a child of the dialog, so both end with it.
    connect(knopf, &QToolButton::clicked, blase, [blase, knopf] { blase->zeigeAn(knopf); });
    schriftZeile_->addWidget(knopf);
}

// Builds all rows anew, so the grey of unchanged plans follows the current option and date, then
// refreshes the buttons. An element without further information shows its abbreviation alone.
void Druckdialog::listeZeigen()
{
    liste_->clear();
    for (const Element* e : elemente_) {
        auto* zeile = new QListWidgetItem(e->info().isEmpty() ? e->kuerzel() : e->kuerzel() + QStringLiteral("  ") + e->info());
        if (ausgegraut(e))
            zeile->setForeground(Qt::lightGray);
        liste_->addItem(zeile);
    }
    druckEnable();
}

// Goes through druckbar(), so a derived dialog can allow printing without elements.
void Druckdialog::druckEnable()
{
    for (QPushButton* k : druckKnoepfe_)
        k->setEnabled(druckbar());
}

bool Druckdialog::druckbar() const
{
    return !elemente_.empty();
}

void Druckdialog::waehle()
{
    KuerzelWahlController wahl(schule(), Elementwahl::angebot(schule(), art_), elemente_, this);
    wahl.setWindowModality(Qt::WindowModal);
    // Any other result leaves the elements as they were.
    if (wahl.exec() == 1)
        setzeElemente(wahl.gewaehlteElemente());
}

void Druckdialog::zeitbereich()
{
    auto* box = new QGroupBox(QStringLiteral("Zeitraum"));
    auto* g = new QGridLayout(box);
    vonTag_ = new QComboBox;
    bisTag_ = new QComboBox;
    for (const char* t : tagNamen) {
        vonTag_->addItem(QString::fromUtf8(t));
        bisTag_->addItem(QString::fromUtf8(t));
    }
    vonStunde_ = new QSpinBox;
    bisStunde_ = new QSpinBox;
    for (QSpinBox* s : {vonStunde_, bisStunde_}) {
        // The notice in stundenDahinterBestaetigt() names the same 16 periods; change both
        // together.
        s->setRange(1, 16);
        s->setSuffix(QStringLiteral(". Stunde"));
    }
    g->addWidget(new QLabel(QStringLiteral("von")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("bis")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Tage")), 1, 0);
    g->addWidget(vonTag_, 1, 1);
    g->addWidget(bisTag_, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Stunden")), 2, 0);
    g->addWidget(vonStunde_, 2, 1);
    g->addWidget(bisStunde_, 2, 2);
    eigen_->addWidget(box);
    // Set before the boxes are connected, so the handlers below do not react to the starting
    // values. It runs from Monday to the school's last day.
    setzeBereich({1, schule()->maximaleTage(), 1, stundengrenze::gezeigt(*schule())});
    // The print expects each range in order: moving one end past the other takes it along.
    connect(vonTag_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // With Monday to Wednesday set, moving the start to Friday takes the end to Friday. That
        // calls the other handler, which finds the start no longer behind the end and stops, so
        // the two cannot chase each other.
        if (bisTag_->currentIndex() < i)
            bisTag_->setCurrentIndex(i);
    });
    connect(bisTag_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (vonTag_->currentIndex() > i)
            vonTag_->setCurrentIndex(i);
    });
    connect(vonStunde_, &QSpinBox::valueChanged, this, [this](int v) {
        if (bisStunde_->value() < v)
            bisStunde_->setValue(v);
    });
    connect(bisStunde_, &QSpinBox::valueChanged, this, [this](int v) {
        if (vonStunde_->value() > v)
            vonStunde_->setValue(v);
    });
}

// A dialog that has not called zeitbereich() gets a default Planbereich.
Planbereich Druckdialog::bereich() const
{
    if (!vonTag_)
        return {};
    return Planbereich{vonTag_->currentIndex() + 1, bisTag_->currentIndex() + 1, vonStunde_->value(),
                       bisStunde_->value()}
        .geordnet();
}

// Needs the boxes made by zeitbereich(). The range is ordered first, so setting the end after the
// start does not pull the start back through the handlers.
void Druckdialog::setzeBereich(const Planbereich& b)
{
    const Planbereich g = b.geordnet();
    vonTag_->setCurrentIndex(g.vonTag - 1);
    bisTag_->setCurrentIndex(g.bisTag - 1);
    vonStunde_->setValue(g.vonStunde);
    bisStunde_->setValue(g.bisStunde);
}

QCheckBox* Druckdialog::option(const QString& titel, const FlagSchluessel& schluessel)
{
    // The box follows its preference, also when another box's rule writes it.
    auto* box = praeferenzbindung::flag(nullptr, schluessel, titel);
    // optionsFeld() finds the box again by this name, so it must be the key of the preference.
    box->setObjectName(schluessel.schluessel());
    // Boxes fill two columns row by row: the fourth, with the count at 3, goes to row 1, column 1.
    optionen_->addWidget(box, optionenZahl_ / 2, optionenZahl_ % 2);
    optionen_->parentWidget()->show();
    ++optionenZahl_;
    return box;
}

// Gives the flag for all plans its question for a date and its colour, and makes a plain box for
// the rest. The key must be a flag; std::get throws for another kind.
void Druckdialog::optionsfeld(const QString& titel, const Optionsschluessel& schluessel)
{
    const FlagSchluessel& flag = *std::get<const FlagSchluessel*>(schluessel);
    const Druckoptionen& d = druckoptionen();
    if (d.istAllePlaene(flag))
        allePlaene(titel, flag, d.schluessel(opt::abDatum));
    else
        option(titel, flag);
}

// Keeps the order of the list and drops elements that have no timetable.
std::vector<Planelement*> Druckdialog::plaene() const
{
    std::vector<Planelement*> plaene;
    for (Element* e : elemente_)
        if (auto* p = dynamic_cast<Planelement*>(e))
            plaene.push_back(p);
    return plaene;
}

// Answers null for an option that has not been added.
QCheckBox* Druckdialog::optionsFeld(const FlagSchluessel& schluessel) const
{
    return findChild<QCheckBox*>(schluessel.schluessel());
}

void Druckdialog::bemerkung(const TextSchluessel& schluessel)
{
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Bemerkung:")));
    auto* feld = praeferenzbindung::text(nullptr, schluessel);
    feld->setObjectName(schluessel.schluessel());
    zeile->addWidget(feld, 1);
    // Placed right below the options box; a second remark would stand above the first.
    rechts_->insertLayout(rechts_->indexOf(optionen_->parentWidget()) + 1, zeile);
    bemerkungen_.emplace_back(feld, schluessel);
}

// Stores what stands in the remark fields before a print is built, so the stored text and the
// field agree. Fields that match their preference are not written again.
void Druckdialog::sichereBemerkungen()
{
    for (const auto& [feld, schluessel] : bemerkungen_)
        if (feld->text() != einstellungen().lies(schluessel))
            praeferenzbindung::schreibe(this, schluessel, feld->text());
}

// Keeps three options consistent when clicked: koStatt and ko switch each other off, and either
// switches the first one on. Switching the first one off clears both, since neither stands without
// it. The three boxes must have been added before.
void Druckdialog::exklusiv(opt::Option<bool> erstesOption, opt::Option<bool> koOption, opt::Option<bool> koStattOption)
{
    const Druckoptionen& d = druckoptionen();
    const FlagSchluessel erstes = d.schluessel(erstesOption), ko = d.schluessel(koOption),
                         koStatt = d.schluessel(koStattOption);
    // Writes the preference rather than the box, which follows it, and skips values already set.
    auto setze = [this](const FlagSchluessel& s, bool an) {
        if (einstellungen().lies(s) != an)
            praeferenzbindung::schreibe(this, s, an);
    };
    // The handlers listen to clicked, which changes made by the program do not send, so one rule
    // does not set off the next. They copy the keys, as the locals are gone when a click comes.
    connect(optionsFeld(koStatt), &QCheckBox::clicked, this, [=](bool an) {
        if (an) {
            setze(erstes, true);
            setze(ko, false);
        }
    });
    connect(optionsFeld(ko), &QCheckBox::clicked, this, [=](bool an) {
        if (an) {
            setze(erstes, true);
            setze(koStatt, false);
        }
    });
    connect(optionsFeld(erstes), &QCheckBox::clicked, this, [=](bool an) {
        if (!an) {
            setze(koStatt, false);
            setze(ko, false);
        }
    });
}

// Adds the box that chooses between all plans and those changed since a date. Clicks lead to the
// question for the date, while the observer keeps the colour right when the preference changes
// from elsewhere.
void Druckdialog::allePlaene(const QString& titel, const FlagSchluessel& allePlaeneSchluessel,
                             const DatumSchluessel& abDatumSchluessel)
{
    allePlaene_ = option(titel, allePlaeneSchluessel);
    allePlaeneSchluessel_ = allePlaeneSchluessel;
    abDatumSchluessel_ = abDatumSchluessel;
    connect(allePlaene_, &QCheckBox::clicked, this, &Druckdialog::allePlaeneGeklickt);
    einstellungen().beobachte(allePlaene_, allePlaeneSchluessel, [this] { faerbeAllePlaene(); });
    faerbeAllePlaene();
}

// Unticking needs a date to compare with; when the question is cancelled, the option is written
// back to on. The list is rebuilt in either case, as the option and the date decide which rows are
// grey.
void Druckdialog::allePlaeneGeklickt(bool an)
{
    if (!an) {
        const QDate datum = abfrageDatum(this);
        if (datum.isValid())
            praeferenzbindung::schreibe(this, abDatumSchluessel_, datum);
        else
            praeferenzbindung::schreibe(this, allePlaeneSchluessel_, true);
    }
    faerbeAllePlaene();
    listeZeigen();
}

// Red warns that plans may be left out of the print.
void Druckdialog::faerbeAllePlaene()
{
    QPalette p = allePlaene_->palette();
    p.setColor(QPalette::WindowText, allePlaene_->isChecked() ? Qt::black : Qt::red);
    p.setColor(QPalette::ButtonText, allePlaene_->isChecked() ? Qt::black : Qt::red);
    allePlaene_->setPalette(p);
}

bool Druckdialog::ausgegraut(const Element* element) const
{
    // Without this option, or with it ticked, no plan is left out.
    if (!allePlaene_ || allePlaene_->isChecked())
        return false;
    const QDate ab = einstellungen().lies(abDatumSchluessel_);
    const auto* p = dynamic_cast<const Planelement*>(element);
    // With no date there is nothing to compare with, and an element without a timetable has no
    // time of change.
    if (!ab.isValid() || !p)
        return false;
    // Grey exactly where the print leaves the plan out.
    return !p->letzteAenderung().isValid() || p->letzteAenderung().date() < ab;
}

Druckgrundlage Druckdialog::grundlage() const
{
    // Measured with the print font, so the widths in the snapshot are those the page will need.
    return Druckgrundlage::von(*schule(), context().service<Dokumentname>().text(),
                               einstellungen().lies(praef::schulName), textmass());
}

Schriftmass Druckdialog::textmass() const
{
    return Schriftmass(Druckgrundlage::druckSchrift(*schule()));
}

void Druckdialog::schriftZeigen()
{
    const QFont f = gedruckt(Druckgrundlage::druckSchrift(*schule()));
    // Names the family that will be printed, not the stored one, and rounds the size: 9.6 shows as
    // 10.
    schrift_->setText(QStringLiteral("Druckschrift: %1 %2").arg(f.family()).arg(qRound(f.pointSizeF())));
}

void Druckdialog::schriftAendern()
{
    const QFont gespeichert = Druckgrundlage::druckSchrift(*schule());
    // The dialog lists only this machine's families: opened on the stored one it would fall back to
    // its first and change the family with any other change.
    const QFont anfang = gedruckt(gespeichert);
    bool ok = false;
    QFont neu = QFontDialog::getFont(&ok, anfang, this, QStringLiteral("Druckschrift"));
    if (!ok)
        return;
    // A family left as it was stays the stored one, which other machines may have.
    if (neu.family() == anfang.family())
        neu.setFamily(gespeichert.family());
    // The font belongs to the school's data, so it is changed within a named action, which must
    // live until the setter has run.
    store::Context::Action schritt(context(), QStringLiteral("Druckschrift ändern"));
    schule()->setDruckSchrift(neu.toString());
}

// Any change of the data may touch the font, a name or a time of change, so label and list are
// refreshed without asking what changed.
void Druckdialog::aktualisiere(const store::ChangeSet&)
{
    schriftZeigen();
    listeZeigen();
}

void Druckdialog::seiteEinrichten()
{
    // Works on the printer shared by preview, PDF and printing, so an accepted layout holds for
    // all three.
    QPageSetupDialog d(&Druckeinrichtung::drucker(), this);
    d.exec();
}

// A timetable prints the periods of its range: the lessons after them of the plans it prints (not
// those greyed as unchanged) are told first.
bool Druckdialog::stundenDahinterBestaetigt()
{
    // Dialogs without a range cut off no periods and have nothing to ask.
    if (!vonTag_)
        return true;
    const Planbereich b = bereich();
    // Leaves out the greyed plans, so nobody is asked about lessons of a plan that will not print.
    // The name hides the font function above within this method.
    std::vector<Element*> gedruckt;
    std::ranges::copy_if(elemente_, std::back_inserter(gedruckt), [this](const Element* e) { return !ausgegraut(e); });
    return stundengrenzeBestaetigt(this, QStringLiteral("Drucken"),
                                   stundengrenze::dahinter(gedruckt, b.vonTag, b.bisTag, b.bisStunde), b.bisStunde,
                                   QStringLiteral("Sie fehlen im Druck; unter „Zeitraum“ lassen sich bis zu 16 Stunden "
                                                  "drucken."),
                                   QStringLiteral("Trotzdem drucken"));
}

// The question comes first, so declining it stores nothing. The remarks are stored before
// erstelleDruck(), which takes its snapshot at that moment.
void Druckdialog::drucken()
{
    if (!stundenDahinterBestaetigt())
        return;
    sichereBemerkungen();
    const std::unique_ptr<Druck> druck = erstelleDruck();
    // The print is only lent here and must live until the call returns.
    Druckvorschau::drucke(this, *druck, Druckeinrichtung::drucker());
}

void Druckdialog::vorschau()
{
    if (!stundenDahinterBestaetigt())
        return;
    sichereBemerkungen();
    // The preview takes over the print, unlike drucken(), which keeps it.
    Druckvorschau d(erstelleDruck(), Druckeinrichtung::drucker(), this);
    d.setWindowTitle(windowTitle());
    d.resize(900, 1000);
    d.exec();
}

void Druckdialog::pdf()
{
    if (!stundenDahinterBestaetigt())
        return;
    // Asked after the lessons are confirmed; an empty path means the choice of a file was
    // cancelled.
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF sichern"),
                                                      context().service<Dokumentname>().text() + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!pfad.isEmpty())
        sichereAlsPdf(pfad);
}

// Writes the file without asking about lessons beyond the range, which pdf() has done before.
// Answers false after telling the user that the file could not be written.
bool Druckdialog::sichereAlsPdf(const QString& pfad)
{
    sichereBemerkungen();
    const std::unique_ptr<Druck> druck = erstelleDruck();
    // Uses the page layout of the shared printer, so the PDF has the paper and margins chosen in
    // the page setup.
    if (Druckausgabe::schreibePdf(*druck, pfad, Druckeinrichtung::drucker().pageLayout()))
        return true;
    // The target is examined only after writing has failed; where no particular reason is found,
    // the general message names the path.
    const QString grund = Dateischreiber::keinZiel(pfad);
    QMessageBox::warning(this, QStringLiteral("Als PDF sichern"),
                         grund.isEmpty() ? QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(pfad)
                                         : grund);
    return false;
}
