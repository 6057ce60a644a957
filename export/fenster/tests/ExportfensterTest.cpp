/*
 * Checks the export windows from the stored preference to the bytes on disk. The usual path sets
 * preferences or moves controls, opens a window through Fensterfabrik, calls exportiereNach() and
 * reads the file back. Tests that meet a modal dialog set up its answer beforehand, since the
 * dialog blocks the call that opens it. Two tests let the worker wait for a timer of the window's
 * thread, which shows that the event loop keeps turning. The format register and the preferences
 * are shared state, so the order of setting, opening and exporting matters.
 */
#include "AppUmgebung.h"

#include "Anwendung.h"
#include "Austauschformate.h"
#include "Austauschregister.h"
#include "Dokument.h"
#include "Einstellungen.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Ferienkalender.h"
#include "Ferienmaske.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fortschrittsfenster.h"
#include "Fragenbeantworter.h"
#include "HtmlExportfenster.h"
#include "HtmlVertretungsblatt.h"
#include "HtmlVertretungsplan.h"
#include "KursExportfenster.h"
#include "Planseitenoptionen.h"
#include "Datenmodell.h"
#include "Records.h"
#include "SchulGenerator.h"
#include "Seitenexport.h"
#include "TavoPicker.h"
#include "Records.h"
#include "SchulGenerator.h"
#include "VertretungsExportfenster.h"
#include "Vertretungsexport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {

class Exportfenster : public AppTest {
protected:
    // The formats are registered after the base has set up the application, and for each test
    // anew, since TearDown() empties the register.
    void SetUp() override
    {
        AppTest::SetUp();
        dokument_->findeSchule();
        registriereAustauschformate();
    }
    // The register outlives the fixture. Rows left in it would be there when the next test
    // registers its own, and the test that expects exactly six rows counts on a fresh start.
    void TearDown() override { Austauschregister::instanz().vergissAlle(); }

    // The window as the File menu makes it, with the formats of its rows.
    template <class Fenster>
    static std::unique_ptr<Fenster> oeffne(const QString& kennung, Schule* schule)
    {
        // `w` owns the window until the cast has worked. If the window is of another class,
        // release() is skipped, `w` deletes the window and the result is null, which the callers
        // check.
        std::unique_ptr<QWidget> w(Fensterfabrik::instanz().schulfenster(kennung, schule, {}));
        auto* fenster = dynamic_cast<Fenster*>(w.get());
        if (fenster)
            w.release();
        return std::unique_ptr<Fenster>(fenster);
    }

    // The substitution window over a stored range of days.
    std::unique_ptr<VertretungsExportfenster> oeffneZeitraum(const QDate& von, const QDate& bis)
    {
        // Stored before the window is opened, so that it starts with the range (1) and with both
        // days from its first moment.
        Einstellungen& e = Einstellungen::instanz();
        e.setze(praef::vertrExportEinTag, 1);
        e.setze(praef::vertrExportVon, von);
        e.setze(praef::vertrExportBis, bis);
        return oeffne<VertretungsExportfenster>(fensterkennung::vertretungsExport, dokument_->schule());
    }

    // Made with the fixture object, so it exists before SetUp() runs and is still there in
    // TearDown().
    std::unique_ptr<Dokument> dokument_ = Dokument::neu();
    QTemporaryDir ordner;
};

TEST_F(Exportfenster, TheThreeStartWindowsOpenFromTheMenuAndSayWhenTheyAreDone)
{
    Fensterfabrik& f = Fensterfabrik::instanz();
    const std::pair<QString, QString> arten[] = {{fensterkennung::htmlExport, QStringLiteral("HTML-Pläne exportieren")},
                                                 {fensterkennung::kursExport, QStringLiteral("Kurse exportieren")},
                                                 {fensterkennung::vertretungsExport,
                                                  QStringLiteral("Vertretungen exportieren")}};
    for (const auto& [kennung, titel] : arten) {
        std::unique_ptr<QWidget> fenster(f.schulfenster(kennung, dokument_->schule(), {}));
        ASSERT_NE(fenster, nullptr);
        // The four spaces and the bracket end the part compared; what the title says inside the
        // brackets is left open.
        EXPECT_TRUE(fenster->windowTitle().startsWith(titel + QStringLiteral("    ["))) << kennung.toStdString();
    }
    HtmlExportfenster html(dokument_->schule());
    ASSERT_TRUE(html.exportiereNach(ordner.path()));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
    // The window's message is taken as the last label found. A label placed after it would be
    // compared instead.
    EXPECT_EQ(html.findChildren<QLabel*>().back()->text(), QStringLiteral("Fertig. Die Daten sind gespeichert."));
    // 1 is the second row of the course formats, XML; it must be stored before the window is
    // opened.
    Einstellungen::instanz().setze(praef::kursExportDateiArt, 1);
    const auto kurse = oeffne<KursExportfenster>(fensterkennung::kursExport, dokument_->schule());
    ASSERT_NE(kurse, nullptr);
    ASSERT_TRUE(kurse->exportiereNach(ordner.filePath(QStringLiteral("kurse.xml"))));
    QFile xml(ordner.filePath(QStringLiteral("kurse.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<alleKurse>"));
}

// Joins the names of one window's formats in the register's order, so a single comparison checks
// names, number and order. A window without rows gives an empty string.
QString namen(const QString& fenster)
{
    QStringList n;
    for (const Fensterexport& f : Austauschregister::instanz().fensterexporte())
        if (f.fenster == fenster)
            n << f.name;
    return n.join(u'|');
}

// The format a window of files would write now; empty for the site, which has one.
QString gewaehlt(QWidget* fenster)
{
    // The two file windows derive from different instances of a template, so there is no common
    // class to ask for the format; each is asked by its own type.
    if (auto* k = dynamic_cast<KursExportfenster*>(fenster))
        return k->format().zeile.name;
    if (auto* v = dynamic_cast<VertretungsExportfenster*>(fenster))
        return v->format().zeile.name;
    return {};
}

// Every format is one row; the window it names opens, offers it by its file kind and writes it.
TEST_F(Exportfenster, EveryRowOfTheRegistryReachesItsWindowAndItsWriter)
{
    const Austauschregister& r = Austauschregister::instanz();
    EXPECT_EQ(namen(fensterkennung::htmlExport), QStringLiteral("HTML-Stundenpläne"));
    EXPECT_EQ(namen(fensterkennung::kursExport), QStringLiteral("Kurse als Text mit Tabulatoren|Kurse als XML"));
    EXPECT_EQ(namen(fensterkennung::vertretungsExport), QStringLiteral("Vertretungen als CSV|Vertretungen als XML"));
    EXPECT_EQ(namen(fensterkennung::vPlnDruck), QStringLiteral("HTML-Vertretungsplan"));
    // One for the site, two for the courses, two for the substitutions and one for the daily plan.
    // A newly registered format has to be added here.
    ASSERT_EQ(r.fensterexporte().size(), 6u);
    QStringList vorige;
    for (const Fensterexport& format : r.fensterexporte()) {
        SCOPED_TRACE(format.name.toStdString());
        // The row in the window's list is the number of earlier formats naming the same window:
        // "Kurse als XML" comes after one other course format, so its row is 1.
        const int zeile = static_cast<int>(vorige.count(format.fenster));
        vorige << format.fenster;
        // A format without a menu title has no start window of its own; the factory must not know
        // its key as a school window.
        if (format.menuetitel.isEmpty()) {
            EXPECT_FALSE(Fensterfabrik::instanz().hatSchulfenster(format.fenster)) << "published by another window";
            continue;
        }
        const auto fenster = oeffne<Exportstartfenster>(format.fenster, dokument_->schule());
        ASSERT_NE(fenster, nullptr);
        if (!format.dateiart.isEmpty()) {
            // findChild() gives the first combo box, so this relies on the file kind being built
            // before the other choices.
            auto* dateiart = fenster->findChild<QComboBox*>();
            dateiart->setCurrentIndex(zeile);
            EXPECT_EQ(dateiart->currentText(), format.dateiart);
            EXPECT_EQ(gewaehlt(fenster.get()), format.name);
        }
        const QString ziel = format.ziel == Fensterexport::Ziel::Ordner
                                 ? ordner.filePath(format.name)
                                 : ordner.filePath(format.name + QLatin1Char('.') + format.endung);
        // The folder dialog would hand over a folder that exists, so the test makes it first.
        if (format.ziel == Fensterexport::Ziel::Ordner) {
            ASSERT_TRUE(QDir().mkpath(ziel));
        }
        ASSERT_TRUE(fenster->exportiereNach(ziel));
        QFile datei(format.ziel == Fensterexport::Ziel::Ordner ? ziel + QStringLiteral("/index.html") : ziel);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Holds in both directions: an XML file must have the declaration, and the text, CSV and
        // HTML files must not. A window that wrote its other format would fail here.
        EXPECT_EQ(datei.readAll().contains("<?xml"), format.endung == QLatin1String("xml"));
    }
}

// A window offers every format its rows give, in their order, and hands what the planner set to
// the writer of the one chosen. The choice is stored as the row's number; a yes-no choice stored
// before reads as the first or the second row, a number naming no row as the last.
TEST_F(Exportfenster, AWindowOffersEveryFormatOfItsRowsAndWritesTheChosenOne)
{
    const auto format = [](const char* art) -> KursExportfenster::Format {
        return {{.name = QString::fromLatin1(art), .dateiart = QString::fromLatin1(art), .endung = QStringLiteral("txt"),
                 .fenster = fensterkennung::kursExport},
                [art](const Schule&, const Kursexport::Wahl& wahl, Austauschfortschritt&) {
                    Exportdatei datei;
                    datei.daten = QByteArray(art) + QByteArray::number(wahl.kodierung);
                    return datei;
                }};
    };
    const std::vector<KursExportfenster::Format> formate = {format("A"), format("B"), format("C")};
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::kursExportCodierung, 2);
    // What is stored and the format it must lead to. false and true stand for rows 0 and 1, also
    // when true was stored as text; 2 is the third row; 7 and -1 lie outside 0 to 2 and fall to
    // the last row.
    const std::pair<QVariant, QByteArray> faelle[] = {
        {false, "A"}, {true, "B"}, {QStringLiteral("true"), "B"}, {2, "C"}, {7, "C"}, {-1, "C"}};
    const QString ziel = ordner.filePath(QStringLiteral("kurse.txt"));
    for (const auto& [gespeichert, art] : faelle) {
        SCOPED_TRACE(gespeichert.toString().toStdString());
        // Puts the value into the store as it is, so that a yes-no value or a text can stand where
        // the window itself stores a row number.
        e.schreibeGespeichert(praef::kursExportDateiArt, gespeichert);
        // A new window for each case, because the stored choice is read while the window is built.
        KursExportfenster fenster(dokument_->schule(), formate);
        auto* dateiart = fenster.findChild<QComboBox*>();
        QStringList angeboten;
        for (int i = 0; i < dateiart->count(); ++i)
            angeboten << dateiart->itemText(i);
        EXPECT_EQ(angeboten, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        EXPECT_EQ(dateiart->currentText(), QString::fromLatin1(art));
        ASSERT_TRUE(fenster.exportiereNach(ziel));
        QFile datei(ziel);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), art + "2");
    }
    // Now the other direction, from the control to the store. The last case left -1 behind, so
    // this window starts on "C"; choosing row 0 is therefore a real change that must be stored.
    KursExportfenster fenster(dokument_->schule(), formate);
    fenster.findChild<QComboBox*>()->setCurrentIndex(0);
    EXPECT_EQ(e.lies(praef::kursExportDateiArt), 0);
    fenster.findChild<QComboBox*>()->setCurrentIndex(2);
    EXPECT_EQ(e.lies(praef::kursExportDateiArt), 2);
    ASSERT_TRUE(fenster.exportiereNach(ziel));
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "C2");
}

// The control a window shows for an option: its check box, or the field beside its label.
QWidget* reglerVon(const QWidget* fenster, const QString& text)
{
    // Check boxes come first because they carry their text themselves; the other controls are
    // found through the label in the same form row. Null when neither search finds the text.
    for (auto* box : fenster->findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    for (auto* form : fenster->findChildren<QFormLayout*>())
        for (int r = 0; r < form->rowCount(); ++r) {
            auto* beschriftung = form->itemAt(r, QFormLayout::LabelRole);
            // A row may have no item in the label column, or a widget there that isn't a QLabel;
            // both are passed over.
            auto* label = beschriftung ? qobject_cast<QLabel*>(beschriftung->widget()) : nullptr;
            if (label && label->text() == text)
                return form->itemAt(r, QFormLayout::FieldRole)->widget();
        }
    return nullptr;
}

// Every option of the table with a label has its control in the window, which stores each change.
template <class Wert>
void pruefeRegler(const QWidget* fenster, const Optionstabelle<Wert>& tabelle)
{
    Einstellungen& e = Einstellungen::instanz();
    for (const Option<Wert>& option : tabelle) {
        // An option without a text has no control to look for.
        if (option.text().isEmpty())
            continue;
        SCOPED_TRACE(option.text().toStdString());
        QWidget* regler = reglerVon(fenster, option.text());
        ASSERT_NE(regler, nullptr);
        const QVariant vorher = e.gespeichert(option.praeferenz());
        // Moves the control to another value, whatever its kind. The combo box wraps round, so
        // with three entries the last one (index 2) goes to (2 + 1) % 3 = 0. A spin box standing
        // at its maximum would not move, and the comparison below would fail.
        if (auto* box = qobject_cast<QCheckBox*>(regler))
            box->toggle();
        else if (auto* wahl = qobject_cast<QComboBox*>(regler))
            wahl->setCurrentIndex((wahl->currentIndex() + 1) % wahl->count());
        else if (auto* zahl = qobject_cast<QSpinBox*>(regler))
            zahl->setValue(zahl->value() + 1);
        EXPECT_NE(e.gespeichert(option.praeferenz()), vorher);
    }
}

// Each window builds its controls from its options' table, and the value handed over follows them.
TEST_F(Exportfenster, EachWindowBuildsTheControlsOfItsOptionsTable)
{
    HtmlExportfenster html(dokument_->schule());
    pruefeRegler(&html, exportoptionen::planseitentabelle());
    // The controls were moved once above, and these values show it: the encoding went from row 0
    // to 1 and the check box from off to on. They rest on the options' defaults.
    EXPECT_TRUE(exportoptionen::planseiten(*dokument_->schule()).mitSperrungen);
    EXPECT_EQ(exportoptionen::planseiten(*dokument_->schule()).codierung, 1);
    // The dialog is built but not run; its controls store their changes without being shown.
    HtmlVertretungsblatt blatt;
    pruefeRegler(&blatt, exportoptionen::vertretungsseitentabelle());
    // One step up from 0 in both cases: the spin box by value, the combo box by row.
    EXPECT_EQ(exportoptionen::vertretungsseiten().millisekunden, 1);
    EXPECT_EQ(exportoptionen::vertretungsseiten().gemeinsam, 1);
    const auto kurse = oeffne<KursExportfenster>(fensterkennung::kursExport, dokument_->schule());
    ASSERT_NE(kurse, nullptr);
    pruefeRegler(kurse.get(), exportoptionen::kurstabelle());
    const auto vertretungen = oeffne<VertretungsExportfenster>(fensterkennung::vertretungsExport, dokument_->schule());
    ASSERT_NE(vertretungen, nullptr);
    pruefeRegler(vertretungen.get(), exportoptionen::vertretungstabelle());
    EXPECT_TRUE(exportoptionen::vertretungen().mitFehlRa);
}

// As every long run, an export shows its progress over the main window, not over its own.
TEST_F(Exportfenster, TheProgressWindowOpensOverTheMainWindow)
{
    Anwendung anwendung;
    anwendung.verwaltung().neu();
    const auto fenster = oeffne<KursExportfenster>(fensterkennung::kursExport, anwendung.schule());
    ASSERT_NE(fenster, nullptr);
    fenster->show();
    struct Beobachter : QObject {
        // A marker that is compared but not dereferenced. It tells "no progress window was shown"
        // apart from "one was shown without a parent", which would give null.
        QWidget* eltern = reinterpret_cast<QWidget*>(1);
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (auto* f = qobject_cast<Fortschrittsfenster*>(o); f && e->type() == QEvent::Show)
                eltern = f->parentWidget();
            // The event is passed on, so watching doesn't change what the window does.
            return false;
        }
    } beobachter;
    // Installed on the application, because the progress window is made inside exportiereNach()
    // and can't be reached before.
    qApp->installEventFilter(&beobachter);
    EXPECT_TRUE(fenster->exportiereNach(ordner.filePath(QStringLiteral("kurse.txt"))));
    qApp->removeEventFilter(&beobachter);
    // Without this check, a missing main window and a progress window without a parent would
    // compare as equal.
    ASSERT_NE(anwendung.hauptFenster(), nullptr);
    EXPECT_EQ(beobachter.eltern, anwendung.hauptFenster());
}

// For one day the pickers move together; in a range the first day never passes the last.
TEST_F(Exportfenster, TheSubstitutionPickersFollowTheOneDayChoice)
{
    Einstellungen::instanz().setze(praef::vertrExportEinTag, 1);
    const auto gemacht = oeffne<VertretungsExportfenster>(fensterkennung::vertretungsExport, dokument_->schule());
    ASSERT_NE(gemacht, nullptr);
    VertretungsExportfenster& fenster = *gemacht;
    fenster.einTag()->setCurrentIndex(1);
    fenster.von()->setDate(QDate(2026, 3, 2));
    fenster.bis()->setDate(QDate(2026, 3, 6));
    // In a range each picker's limit is the other's day: 2 March can't be moved past 6 March, nor
    // the other way round.
    EXPECT_EQ(fenster.von()->maximumDate(), QDate(2026, 3, 6));
    EXPECT_EQ(fenster.bis()->minimumDate(), QDate(2026, 3, 2));
    fenster.einTag()->setCurrentIndex(0);
    // Turning to one day moves the last day, here from 6 back to 2 March; the first day stays.
    EXPECT_EQ(fenster.bis()->date(), fenster.von()->date());
    // 1 April lies past the former limit of 6 March. For one day that limit must be gone, and the
    // last day has to follow and be stored too.
    fenster.von()->setDate(QDate(2026, 4, 1));
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 4, 1));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::vertrExportBis), QDate(2026, 4, 1));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::vertrExportVon), QDate(2026, 4, 1));
}

// Days another window stores show at once, also a range moved wholly past the one shown; its
// turning to one day gives the last day the first one's date.
TEST_F(Exportfenster, TheSubstitutionPickersShowDaysStoredElsewhere)
{
    const auto gemacht = oeffneZeitraum(QDate(2026, 3, 2), QDate(2026, 3, 6));
    Einstellungen& e = Einstellungen::instanz();
    ASSERT_NE(gemacht, nullptr);
    VertretungsExportfenster& fenster = *gemacht;
    // Between these two writes the stored range runs backwards, from 4 May to 6 March. The pickers
    // must not cling to their old limits then, or the first day would stop at 6 March.
    e.setze(praef::vertrExportVon, QDate(2026, 5, 4));
    e.setze(praef::vertrExportBis, QDate(2026, 5, 8));
    EXPECT_EQ(fenster.von()->date(), QDate(2026, 5, 4));
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 5, 8));
    EXPECT_EQ(fenster.von()->maximumDate(), QDate(2026, 5, 8));
    EXPECT_EQ(fenster.bis()->minimumDate(), QDate(2026, 5, 4));

    // Changed in the store, not by the combo box: the window must turn its choice, pull 8 May back
    // to 4 May and store that day as well.
    e.setze(praef::vertrExportEinTag, 0);
    EXPECT_EQ(fenster.einTag()->currentIndex(), 0);
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 5, 4));
    EXPECT_EQ(e.lies(praef::vertrExportBis), QDate(2026, 5, 4));
}

// Answers each modal window the program opens in turn, until `bediene` says it is done.
void bedieneModal(const std::function<bool(QWidget*)>& bediene)
{
    // The timer outlives this function: it ticks inside the event loop of the dialog opened
    // afterwards and is deleted when `bediene` returns false. What `bediene` captures by reference
    // must live until then, and its last dialog has to return false.
    auto* takt = new QTimer;
    QObject::connect(takt, &QTimer::timeout, takt, [takt, bediene] {
        // A tick without a visible modal window does nothing, so the helper can be started before
        // the dialog is there.
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible() && !bediene(w))
            takt->deleteLater();
    });
    takt->start(20);
}

// Both folder dialogs save: their button says "Speichern". The substitution plan's message names
// the day folder the pages went into.
TEST_F(Exportfenster, TheFolderDialogsSaveAndTheDayFolderIsNamed)
{
    HtmlExportfenster html(dokument_->schule());
    QString titel, knopf;
    bedieneModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d)
            return true;
        titel = d->windowTitle();
        knopf = d->labelText(QFileDialog::Accept);
        // Cancelled after reading the texts, so exportierenAction() returns without an export.
        d->reject();
        return false;
    });
    html.exportierenAction();
    EXPECT_EQ(titel, QStringLiteral("Speichere HTML-Daten im Ordner"));
    EXPECT_EQ(knopf, QStringLiteral("Speichern"));

    Einstellungen::instanz().setze(praef::HTMLvMitTagesordner, true);
    const QDate tag(2026, 3, 2);
    QString meldung;
    // Emptied so that the check below can't pass with the text left from the first dialog.
    knopf.clear();
    // Goes through the publication one dialog per tick: options, folder, message. The first two
    // return true to keep the timer going; the message box ends it.
    bedieneModal([&](QWidget* w) {
        if (auto* optionen = qobject_cast<HtmlVertretungsblatt*>(w)) {
            optionen->done(HtmlVertretungsblatt::exportieren);
        } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
            knopf = d->labelText(QFileDialog::Accept);
            d->setDirectory(ordner.path());
            // QFileDialog declares accept() as protected, QDialog as public. The call through the
            // base is allowed and, being virtual, still runs the file dialog's own version.
            static_cast<QDialog*>(d)->accept();
        } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
            meldung = m->text();
            m->accept();
            return false;
        }
        return true;
    });
    EXPECT_TRUE(HtmlVertretungsblatt::veroeffentliche(nullptr, *dokument_->schule(), tag, {}, QString()));
    EXPECT_EQ(knopf, QStringLiteral("Speichern"));
    EXPECT_EQ(meldung.toStdString(), QStringLiteral("Der Vertretungsplan ist im Ordner „%1“ gespeichert.")
                           .arg(QDir::toNativeSeparators(ordner.filePath(HtmlVertretungsplan::tagesordner(tag))))
                           .toStdString());
}

// The writers read no holiday calendar: the stored holidays reach them through their windows. The
// substitution XML leaves the holiday out and the day's index links past it.
TEST_F(Exportfenster, TheStoredHolidaysReachTheWritersThroughTheirWindows)
{
    const QDate montag(2026, 3, 2);
    Einstellungen& e = Einstellungen::instanz();
    // The year starts with an empty mask, so that 3 March, set next, is the one holiday of 2026.
    e.setze(Ferienmaske::schluessel(2026), Ferienmaske::leer());
    ASSERT_TRUE(Ferienkalender::setFerienAnTag(3, 3, 2026, true));
    e.setze(praef::vertrExportDateiArt, 1);
    e.setze(praef::vertrExportEinTag, 1);
    e.setze(praef::vertrExportVon, montag);
    // Three days, 2 to 4 March, with the holiday in the middle; hence two day entries in the file
    // and none dated 20260303.
    e.setze(praef::vertrExportBis, montag.addDays(2));
    const auto gemacht = oeffne<VertretungsExportfenster>(fensterkennung::vertretungsExport, dokument_->schule());
    ASSERT_NE(gemacht, nullptr);
    VertretungsExportfenster& fenster = *gemacht;
    const QString ziel = ordner.filePath(QStringLiteral("vertretungen.xml"));
    ASSERT_TRUE(fenster.exportiereNach(ziel));
    QFile xml(ziel);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray text = xml.readAll();
    EXPECT_EQ(text.count("<vPlanFuerTag>"), 2);
    EXPECT_FALSE(text.contains("20260303;"));

    e.setze(praef::HTMLvMitTagesordner, true);
    // This entry opens no dialog for its options or folder, so no answers are set up for it.
    ASSERT_EQ(HtmlVertretungsblatt::exportiereNach(nullptr, *dokument_->schule(), montag, {}, QString(), ordner.path()),
              QString());
    QFile index(QDir(ordner.filePath(HtmlVertretungsplan::tagesordner(montag))).filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    // The day after 2 March is the holiday, so the link must lead to the folder of 4 March.
    EXPECT_TRUE(index.readAll().contains("<a href=\"../Vertretung-4-3-2026/index.html\">"));
}

// In a range a step of either picker stops where the other day is, from the window's first
// moment on: one "Up" on the first day's year neither passes the last day nor wraps to 1753.
TEST_F(Exportfenster, InARangeNoStepTurnsTheRangeRound)
{
    const auto gemacht = oeffneZeitraum(QDate(2026, 12, 17), QDate(2026, 12, 20));
    Einstellungen& e = Einstellungen::instanz();
    ASSERT_NE(gemacht, nullptr);
    VertretungsExportfenster& fenster = *gemacht;
    // The first step asks for 17 December 2027 and must stop at the limit, 20 December 2026. The
    // second starts on the limit and must stay there.
    for (int mal = 0; mal < 2; ++mal) {
        fenster.von()->setCurrentSection(QDateTimeEdit::YearSection);
        fenster.von()->stepBy(1);
        EXPECT_EQ(fenster.von()->date(), QDate(2026, 12, 20));
    }
    // Gives the last day room again: its lower limit moves back from 20 to 17 December.
    fenster.von()->setDate(QDate(2026, 12, 17));
    fenster.bis()->setCurrentSection(QDateTimeEdit::YearSection);
    // A year back would be 20 December 2025, before the first day, so it stops at 17 December; the
    // month step after it then starts on the limit.
    fenster.bis()->stepBy(-1);
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 12, 17));
    fenster.bis()->setCurrentSection(QDateTimeEdit::MonthSection);
    fenster.bis()->stepBy(-1);
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 12, 17));
    EXPECT_EQ(e.lies(praef::vertrExportVon), QDate(2026, 12, 17));
    EXPECT_EQ(e.lies(praef::vertrExportBis), QDate(2026, 12, 17));
}

} // namespace

namespace {

// The site's one sync runs beside the event loop: it waits here until a timer of the window's
// thread has fired, which only a run that keeps the loop turning lets happen; and only after it
// do the pages take their names.
TEST_F(Exportfenster, TheSiteIsSyncedWhileTheWindowsAnswer)
{
    // Set by the window's thread and read by the worker, therefore atomic.
    std::atomic<bool> getickt = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] { getickt = true; });
    // Starts as true, so a run in which the sync was not called fails the check at the end.
    bool seitenBeimSync = true;
    const QString fehler = seitenexport::fuehreAus(
        *dokument_->schule(), Planseitenoptionen{}, ordner.path(), [&](int, const auto&) {
            // A timer has to be started in the thread it belongs to. Called from the worker,
            // invokeMethod() queues the start in that thread's event loop, so a blocked loop means
            // no tick.
            QMetaObject::invokeMethod(&takt, [&takt] { takt.start(1); });
            // Thirty seconds bound the wait: a blocked event loop makes the test fail instead of
            // hanging.
            QDeadlineTimer frist(30000);
            while (!getickt && !frist.hasExpired())
                QThread::msleep(1);
            // A page listed here would mean that the renaming came before the sync.
            seitenBeimSync = !QDir(ordner.path()).entryList(QDir::Files).isEmpty();
            return bool(getickt);
        });
    EXPECT_EQ(fehler, QString());
    EXPECT_TRUE(getickt);
    EXPECT_FALSE(seitenBeimSync);
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
}

// A file made in two steps is made and written on a worker while the window's thread turns: its
// making waits here for a tick of a timer of that thread, which comes only if the thread is free.
TEST_F(Exportfenster, AFileInStepsIsMadeWhileTheWindowsAnswer)
{
    // Steps that have no records to read and whose making of the file waits for the tick.
    struct Wartend : Exportschritte {
        QTimer* takt;
        std::atomic<bool>* getickt;
        // false at once says that no slice is left, so the run goes straight on to datei().
        bool schritt() override { return false; }
        Exportdatei datei() override
        {
            // The pointer is copied into the lambda, so the queued call doesn't depend on this
            // object.
            QMetaObject::invokeMethod(takt, [t = takt] { t->start(1); });
            QDeadlineTimer frist(30000);
            while (!*getickt && !frist.hasExpired())
                QThread::msleep(1);
            return {QByteArray("gemacht"), {}, {}, {}};
        }
    };
    std::atomic<bool> getickt = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] { getickt = true; });
    // The function for a file made in one go is left empty and the one for steps is given, so the
    // window has to take the way in steps.
    VertretungsExportfenster::Format zeile{{.name = QStringLiteral("Vertretungen als CSV"),
                                            .dateiart = QStringLiteral("CSV"),
                                            .endung = QStringLiteral("csv"),
                                            .fenster = fensterkennung::vertretungsExport},
                                           {},
                                           [&](const Schule&, const Vertretungsexport::Wahl&, Austauschfortschritt&) {
                                               auto w = std::make_unique<Wartend>();
                                               // Both pointers must be set before the object is
                                               // handed over, as datei() uses them without a check.
                                               w->takt = &takt;
                                               w->getickt = &getickt;
                                               return std::unique_ptr<Exportschritte>(std::move(w));
                                           }};
    // With a single format, whatever row number is stored leads to this one.
    VertretungsExportfenster fenster(dokument_->schule(), {zeile});
    const QString ziel = ordner.filePath(QStringLiteral("gemacht.csv"));
    ASSERT_TRUE(fenster.exportiereNach(ziel));
    EXPECT_TRUE(getickt);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("gemacht"));
}

// A school year's substitutions to CSV through the window's steps: the file is the one the writer
// makes whole, and one that cannot be written is told in German, nothing written.
TEST_F(Exportfenster, TheSubstitutionCsvInStepsIsTheWholeFileAndFailuresAreTold)
{
    store::Context context(datenmodell());
    // Sized for a file worth cutting into slices: 60 days with 3 absences each, which must give
    // more than 500 lines below.
    const SchulGroesse g{.lehrer = 20, .klassen = 8, .raeume = 10, .faecher = 10, .kurse = 160, .kopplungen = 4,
                         .uvs = 2, .wochen = 1, .fehlTage = 60, .fehlProTag = 3};
    Schule* schule = SchulGenerator::erzeuge(context, g);
    // Starts the wrong way round, so that the first substitution replaces both days. After the
    // loop the range reaches from the earliest to the latest one, and none is cut off.
    QDate von = QDate(2100, 1, 1), bis = QDate(1900, 1, 1);
    for (const Vertretung* v : schule->vertretung()) {
        von = std::min(von, v->datum());
        bis = std::max(bis, v->datum());
    }
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::vertrExportDateiArt, 0);
    e.setze(praef::vertrExportEinTag, 1);
    e.setze(praef::vertrExpoMitFehlLe, true);
    e.setze(praef::vertrExportVon, von);
    e.setze(praef::vertrExportBis, bis);
    const auto fenster = oeffne<VertretungsExportfenster>(fensterkennung::vertretungsExport, schule);
    ASSERT_NE(fenster, nullptr);
    OhneFortschritt still;
    // Built as the window's own wahl() builds it, holiday test included; otherwise the two files
    // could differ for a reason that has nothing to do with the steps.
    Vertretungsexport::Wahl wahl = exportoptionen::vertretungen();
    wahl.istFerien = schule->regeln().istFerien;
    // The yardstick, written in one go. The preferences must be set by now, since both ways read
    // them.
    const QByteArray ganz = Vertretungsexport::csvDatei(*schule, wahl, still).daten;
    ASSERT_GT(ganz.count('\n'), 500);

    const QString ziel = ordner.filePath(QStringLiteral("vertretungen.csv"));
    ASSERT_TRUE(fenster->exportiereNach(ziel));
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), ganz);
    const QList<QLabel*> texte = fenster->findChildren<QLabel*>();
    // Searches the labels for the text, so it doesn't matter where the message stands in the
    // window.
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const QLabel* l) {
        return l->text() == QStringLiteral("Fertig. Die Daten sind gespeichert.");
    }));

    QString titel, grund;
    // Set up before the export that fails, because its message box holds the call until it is
    // answered.
    bedieneModal([&](QWidget* w) {
        auto* m = qobject_cast<QMessageBox*>(w);
        if (!m)
            return true;
        titel = m->text();
        grund = m->informativeText();
        m->accept();
        return false;
    });
    // This folder is not created, so the file can't be written. The last check shows that the
    // export didn't make the folder either.
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt"));
    EXPECT_FALSE(fenster->exportiereNach(QDir(fehlt).filePath(QStringLiteral("vertretungen.csv"))));
    EXPECT_EQ(titel, QStringLiteral("Vertretungs-Exportfehler"));
    EXPECT_TRUE(grund.contains(QStringLiteral("den Ordner"))) << grund.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fehlt));
}

} // namespace

// The site shows the periods the plans show: before it writes it says how many placed lessons of
// the version being edited lie after them, in the settings' words; cancelled, it writes nothing.
TEST_F(Exportfenster, TheSiteTellsTheLessonsAfterThePeriodsShownBeforeItWrites)
{
    store::Context ctx(datenmodell());
    Schule* schule = SchulGenerator::erzeuge(ctx, SchulGroesse::klein());
    Regeln regeln = schule->regeln();
    regeln.planStdProTag = 4;
    schule->setzeRegeln(regeln);
    // Counts by hand what the question should name: lessons of the version being edited, after
    // period 4, on a day the school has. Each comparison adds 0 or 1.
    int dahinter = 0;
    for (const Setzung* s : schule->setzungen())
        dahinter += s->woche() == schule->aktuelleWoche() && s->stunde() > 4 && s->tag() <= schule->maximaleTage();
    // None would bring no question, and one would not fit the plural wording expected below.
    ASSERT_GT(dahinter, 1);
    HtmlExportfenster html(schule);
    // Exports, answers a question with the button of that text, and checks the result against
    // `geschrieben`. Returns the questions seen; an empty list means none was asked.
    const auto exportiere = [&](const QString& antwort, bool geschrieben) {
        QStringList gesehen = beantworte(antwort, [&] { EXPECT_EQ(html.exportiereNach(ordner.path()), geschrieben); });
        // Keeps the first line of the message, which has the number; the lines after it are not
        // compared.
        for (QString& text : gesehen)
            text = text.section(QLatin1Char('\n'), 0, 0);
        return gesehen;
    };
    const QStringList frage{QStringLiteral("%1 Stunden liegen nach der 4. Stunde und werden nicht angezeigt.").arg(dahinter)};
    // Cancelling comes first, while the folder is still empty, so the missing index.html proves
    // that nothing was written.
    EXPECT_EQ(exportiere(QStringLiteral("Abbrechen"), false), frage);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
    EXPECT_EQ(exportiere(QStringLiteral("Trotzdem exportieren"), true), frage);
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
    // With 16 periods shown no lesson lies behind them. The export must then write without asking,
    // and the prepared "Abbrechen" is not used. The window is the same one, so it has to read the
    // changed rules at this run.
    regeln.planStdProTag = 16;
    schule->setzeRegeln(regeln);
    EXPECT_EQ(exportiere(QStringLiteral("Abbrechen"), true), QStringList{});
}
