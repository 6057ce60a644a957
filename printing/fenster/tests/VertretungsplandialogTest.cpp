/*
 * Tests the dialogs around the substitution plan: the sheet that edits one numbered setting, the
 * day's dialog that prints or exports the chosen settings and keeps a general remark, and the
 * overviews of substitutions. Settings pass through the Einstellungen singleton, from which later
 * dialogs read them, so each test starts by removing those keys. Lessons, absences and remarks
 * live in the school, where changes are made as undoable actions. Printed results are checked by
 * reading the text back out of the PDF files.
 */
#include "Druck.h"
#include "Druckfensterregistrierung.h"
#include "Druckpraeferenzen.h"
#include "Einstellungen.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "HtmlVertretungsblatt.h"
#include "Pdftext.h"
#include "TavoPicker.h"
#include "Vertretungsplanablage.h"
#include "Vertretungsplandialog.h"
#include "Vertretungsplaneinstellungsblatt.h"
#include "Vertretungsuebersichtsdialog.h"
#include "Vertretungsschule.h"
#include "Zeilenoptionen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using S = vplan::Schluessel;

// Starts each test as if no setting of the substitution plan had ever been stored.
class Tagesdialog : public Vertretungsschule {
protected:
    void SetUp() override
    {
        // The base goes first, as it prepares the fixture this class builds on.
        Vertretungsschule::SetUp();
        // The singleton outlives a single test, so whatever an earlier one stored would otherwise
        // still be there.
        Einstellungen& e = Einstellungen::instanz();
        for (const auto& s : praef::druckVPln)
            e.entferne(s);
        // The keys are nested: the outer index is the option, the inner one the number of the
        // setting less one. Setting 2 is thus found under index 1.
        for (const auto& schluessel : praef::vPlan)
            for (const auto& s : schluessel)
                e.entferne(s);
    }

    // Returns a snapshot, so tests call it again after every step instead of keeping the vector.
    std::vector<VBemAllg*> bemerkungen() const { return schule->vBemAllg().toVector(); }
};

} // namespace

// Follows one setting through its life: never edited, refused, stored, read back, and changed but
// cancelled.
TEST_F(Tagesdialog, EinstellungNieBearbeitetUndMischregel)
{
    Vertretungsplaneinstellungsblatt blatt(2);
    EXPECT_FALSE(blatt.wahlInfo()->isHidden());
    EXPECT_EQ(blatt.wahl(S::vpMatrix)->checkedId(), 0);
    blatt.okAction(); // neither plan: nothing stored, the sheet stays
    EXPECT_EQ(blatt.result(), 0);
    // Index 1 belongs to setting 2. The missing key proves that the refused OK wrote nothing.
    EXPECT_FALSE(Einstellungen::instanz().enthaelt(praef::vPlan[S::vpCheck][1]));

    // The row chosen for each of the two plans, and whether merging them may then be offered.
    struct Fall {
        int vpZeile, erZeile;
        bool erlaubt;
    };
    blatt.schalter(S::vpCheck)->setChecked(true);
    EXPECT_TRUE(blatt.wahlInfo()->isHidden());
    blatt.schalter(S::erCheck)->setChecked(true);
    // Merging needs the same row in both plans, and row 2 is excluded even then: 3 with 3 is
    // allowed, 2 with 2 and 0 with 3 are not. The forbidden 0 and 3 stand last on purpose, since
    // the choice left by the loop is what gets stored and checked further down.
    for (const Fall& f : {Fall{0, 0, true}, Fall{1, 1, true}, Fall{3, 3, true}, Fall{2, 2, false}, Fall{0, 3, false}}) {
        blatt.wahl(S::vpMatrix)->button(f.vpZeile)->click();
        blatt.wahl(S::erMatrix)->button(f.erZeile)->click();
        EXPECT_EQ(blatt.schalter(S::mischen)->isEnabled(), f.erlaubt) << f.vpZeile << " " << f.erZeile;
    }
    // Disabled, the merge box keeps its state but is stored as not allowed.
    blatt.schalter(S::mischen)->setChecked(true);
    // Stored here so that the cancelled change at the end has something to leave untouched.
    blatt.schalter(S::mitSeite)->setChecked(true);
    blatt.okAction();
    EXPECT_EQ(blatt.result(), 1);
    const Vertretungsplaneinstellung e = Vertretungsplanablage::lies(2);
    // The tick and its effect are stored apart: mischen keeps what the user ticked, mischenAktiv
    // says whether it counted, and gemischt() follows the latter.
    EXPECT_TRUE(e.an(S::mischen));
    EXPECT_FALSE(e.an(S::mischenAktiv));
    EXPECT_FALSE(e.gemischt());
    EXPECT_EQ(e.wert(S::vpMatrix), 0);
    EXPECT_EQ(e.wert(S::erMatrix), 3);

    // A second sheet has to read the stored record, as it shares nothing else with the first.
    Vertretungsplaneinstellungsblatt wieder(2);
    EXPECT_TRUE(wieder.schalter(S::mitSeite)->isChecked());
    wieder.schalter(S::mitSeite)->setChecked(false);
    wieder.reject();
    EXPECT_TRUE(Vertretungsplanablage::lies(2).an(S::mitSeite));
}

// The hint that asks for a plan comes and goes without moving a control: the next click after
// ticking a plan lands where the planner aims.
TEST_F(Tagesdialog, EinstellungsblattBehaeltSeineKnoepfeAmOrt)
{
    // A setting never stored, so the hint is showing at the start.
    Vertretungsplaneinstellungsblatt blatt(1);
    // Without being shown, the sheet would have no settled layout to measure.
    blatt.show();
    const auto orte = [&blatt] {
        // Hiding a widget only posts a request for a new layout. Delivering those requests here
        // makes the positions the final ones; otherwise the old places would be compared and a
        // jump missed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList o;
        for (const QAbstractButton* knopf : blatt.findChildren<QAbstractButton*>()) {
            // Measured from the sheet's corner, so a shift of any container in between counts
            // while the window's place on the screen does not.
            const QPoint ort = knopf->mapTo(&blatt, QPoint(0, 0));
            o << QStringLiteral("%1 at %2,%3").arg(knopf->text()).arg(ort.x()).arg(ort.y());
        }
        return o;
    };
    ASSERT_TRUE(blatt.wahlInfo()->isVisible());
    // Taken with the hint visible; both later lists, without it and with it again, must equal this
    // one.
    const QStringList vorher = orte();
    blatt.schalter(S::vpCheck)->click();
    ASSERT_TRUE(blatt.wahlInfo()->isHidden());
    EXPECT_EQ(orte().join(u'|').toStdString(), vorher.join(u'|').toStdString()) << "ticked";
    blatt.schalter(S::vpCheck)->click();
    EXPECT_EQ(orte().join(u'|').toStdString(), vorher.join(u'|').toStdString()) << "unticked";
}

TEST_F(Tagesdialog, DatumBestaetigenUndKnoepfe)
{
    // The factory can only build windows registered before.
    registriereDruckfenster();
    Fensterangaben angaben;
    angaben.datum = montag;
    // Made through the factory, so the test also covers the registered row and the passing on of
    // the date.
    std::unique_ptr<QWidget> fenster(Fensterfabrik::instanz().schulfenster(fensterkennung::vPlnDruck, schule, angaben));
    auto* d = dynamic_cast<Vertretungsplandialog*>(fenster.get());
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Vertretungsplan drucken    [")));
    EXPECT_EQ(d->datum(), montag);
    // The negated chain holds only if printing, HTML and mail are all unavailable before the date
    // is confirmed.
    EXPECT_FALSE(d->druckbar() || d->htmlButton()->isEnabled() || d->eMailButton()->isEnabled());
    d->datumOkAction();
    // Nothing chosen: only mail.
    EXPECT_FALSE(d->druckbar() || d->htmlButton()->isEnabled());
    EXPECT_TRUE(d->eMailButton()->isEnabled());
    d->wahlFeld(3)->click();
    EXPECT_TRUE(d->druckbar() && d->htmlButton()->isEnabled());
    EXPECT_EQ(d->aktiver(), 3);
    // With a second setting chosen, printing stays possible but the HTML export closes.
    d->wahlFeld(1)->click();
    EXPECT_TRUE(d->druckbar());
    EXPECT_FALSE(d->htmlButton()->isEnabled());
    // Another day withdraws the confirmation.
    d->datePicker()->setDate(montag.addDays(1));
    EXPECT_FALSE(d->datumOk() || d->druckbar() || d->eMailButton()->isEnabled());
    EXPECT_TRUE(d->datumOkButton()->isEnabled());
}

// Entering, changing and deleting each make one undo step; calls that change nothing make none.
TEST_F(Tagesdialog, AllgemeineBemerkungJeSchrittEinRueckgaengig)
{
    Vertretungsplandialog d(schule, montag);
    d.bemerkungsFeld()->setText(QStringLiteral("Wandertag"));
    // Setting the text alone stores nothing; this call takes it into the school.
    d.bemerkungAktion();
    ASSERT_EQ(bemerkungen().size(), 1u);
    EXPECT_EQ(bemerkungen()[0]->datum(), montag);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Allgemeine Bemerkung eintragen"));
    d.bemerkungsFeld()->setText(QStringLiteral("Wandertag der 7. Klassen"));
    d.bemerkungAktion();
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Allgemeine Bemerkung ändern"));
    d.bemerkungAktion(); // unchanged: no step
    EXPECT_EQ(bemerkungen()[0]->bemerkung(), QStringLiteral("Wandertag der 7. Klassen"));
    // Another day has none; back on Monday the field shows Monday's.
    d.datePicker()->setDate(montag.addDays(1));
    EXPECT_TRUE(d.bemerkungsFeld()->text().isEmpty());
    // An empty field on a day without a remark must create no record, so Monday's stays the only
    // one.
    d.bemerkungAktion();
    EXPECT_EQ(bemerkungen().size(), 1u);
    d.datePicker()->setDate(montag);
    EXPECT_EQ(d.bemerkungsFeld()->text(), QStringLiteral("Wandertag der 7. Klassen"));
    // Emptying the field of a day that has a remark deletes the record instead of storing an empty
    // text.
    d.bemerkungsFeld()->clear();
    d.bemerkungAktion();
    EXPECT_TRUE(bemerkungen().empty());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Allgemeine Bemerkung löschen"));
    // Three steps lie on the stack: entered, changed, deleted. The first undo brings the record
    // back, the second its text "Wandertag", the third removes it. A step from the unchanged or
    // the empty call would shift this sequence.
    ctx.undo();
    ASSERT_EQ(bemerkungen().size(), 1u);
    ctx.undo();
    EXPECT_EQ(bemerkungen()[0]->bemerkung(), QStringLiteral("Wandertag"));
    ctx.undo();
    EXPECT_TRUE(bemerkungen().empty());
    // Brings the field in line with the school after the undo steps, which bypassed the dialog.
    d.aktualisiereJetzt();
    EXPECT_TRUE(d.bemerkungsFeld()->text().isEmpty());
}

TEST_F(Tagesdialog, PdfDerGewaehltenEinstellungen)
{
    {
        // The block closes this action before the absence is recorded.
        store::Context::Action plan(ctx, "Plan");
        setzung(kurs({a}, {k5a}), 1, 2, r1);
    }
    fehltUndErzeugt(a, stunde(2));
    // Two numbers that are not neighbours, so the pages must come from the settings chosen and not
    // from the first two.
    for (int nr : {1, 4}) {
        Vertretungsplaneinstellung e;
        e.nr = nr;
        for (S s : {S::vpCheck, S::orMitLehrer, S::veMitLehrer, S::mitSeite, S::mitAllgBem})
            e.setze(s, 1);
        ASSERT_TRUE(Vertretungsplanablage::speichere(e));
        // The dialog below gets no click on a setting, so its choice has to come from these keys,
        // stored before it is made.
        ASSERT_TRUE(Einstellungen::instanz().speichere(Vertretungsplanablage::wahl(nr), true));
    }
    Vertretungsplandialog d(schule, montag);
    d.datumOkAction();
    // Deliberately not followed by bemerkungAktion(): saving the PDF has to take over the pending
    // text itself.
    d.bemerkungsFeld()->setText(QStringLiteral("Zeugniskonferenz ab 14 Uhr"));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("vp.pdf"));
    ASSERT_TRUE(d.sichereAlsPdf(pfad));
    const QStringList seiten = pdftext::seiten(pfad);
    // One page for each of the two chosen settings.
    ASSERT_EQ(seiten.size(), 2);
    for (const QString& s : seiten) {
        EXPECT_TRUE(s.contains(QStringLiteral("Zeugniskonferenz ab 14 Uhr")));
        EXPECT_TRUE(s.contains(QStringLiteral("????")));
    }
    // Printing took the typed remark into the day's record.
    ASSERT_EQ(bemerkungen().size(), 1u);
}

TEST_F(Tagesdialog, HtmlInDenGewaehltenOrdnerMitMaskierterBemerkung)
{
    Vertretungsplandialog d(schule, montag);
    QTemporaryDir ordner;
    Vertretungsplankonfiguration konfiguration;
    // The remark is printed only if the configuration asks for it; without this the escaping would
    // go untested.
    konfiguration.mitAllgBem = true;
    EXPECT_EQ(HtmlVertretungsblatt::exportiereNach(&d, *schule, montag, konfiguration, QStringLiteral("<script>x</script>"),
                                                   ordner.path()),
              QString());
    QFile vp(ordner.filePath(QStringLiteral("vp.html")));
    ASSERT_TRUE(vp.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(vp.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;x&lt;/script&gt;")));
    // Also catches a page that escapes the remark in one place and copies it raw in another.
    EXPECT_FALSE(html.contains(QStringLiteral("<script>x")));
}

TEST_F(Tagesdialog, UebersichtenDerGewaehltenUndStundenliste)
{
    {
        store::Context::Action plan(ctx, "Plan");
        setzung(kurs({a}, {k5a}), 1, 1, r1);
        setzung(kurs({b}, {k5b}), 1, 2, r1);
    }
    // Teacher A is missing in lesson 1 and class 5b in lesson 2, which gives one case to be
    // substituted and one that falls out.
    fehltUndErzeugt(a, stunde(1));
    fehltUndErzeugt(k5b, stunde(2));
    {
        store::Context::Action aktion(ctx, "Vertreten");
        for (Vertretung* x : vertretungen())
            if (x->setzung()->stunde() == 1)
                x->trageLehrerEinOhnePruefung(k);
    }
    // Both ends of both overviews are stored before the dialogs are made, which limits them to
    // Monday.
    for (const auto* s : {&praef::druckVertrUebLeVon, &praef::druckVertrUebLeBis, &praef::druckVertrUebKlVon,
                          &praef::druckVertrUebKlBis})
        Einstellungen::instanz().setze(*s, montag);
    registriereDruckfenster();
    std::unique_ptr<QWidget> fenster(
        Fensterfabrik::instanz().schulfenster(fensterkennung::leVUebDruck, schule, Fensterangaben{}));
    auto* le = dynamic_cast<Vertretungsuebersichtsdialog*>(fenster.get());
    ASSERT_TRUE(le);
    EXPECT_TRUE(le->windowTitle().startsWith(QStringLiteral("Vertretungsübersicht für Lehrer drucken    [")));
    le->rechne();
    EXPECT_EQ(le->zeilen().size(), 3u); // A absent, B's lesson fell out, K substitutes
    // Leaving out B drops the row of the lesson that fell out: three rows become two, and the word
    // for it must be missing from the PDF.
    le->setzeElemente({a, k});
    le->rechne();
    ASSERT_EQ(le->zeilen().size(), 2u);
    EXPECT_TRUE(le->druckbar());
    QTemporaryDir ordner;
    ASSERT_TRUE(le->sichereAlsPdf(ordner.filePath(QStringLiteral("le.pdf"))));
    const QString text = pdftext::seiten(ordner.filePath(QStringLiteral("le.pdf"))).join(QString());
    for (const char* t : {"Lehrer", "Datum", "Wert", "fehlt (-)", "vertritt", "14.12.26"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(text.contains(QStringLiteral("ausgefallen")));
    // The end date never stays before the start date.
    le->bisPicker()->setDate(montag.addDays(-3));
    // Moving the end to three days before Monday pulls the start back to the same day.
    EXPECT_EQ(le->vonPicker()->date(), montag.addDays(-3));

    // Built directly, so its options are looked up by identifier; the helper throws if no print
    // with options has that name.
    Vertretungsuebersichtsdialog kl(schule, 2, zeilenoptionen(fensterkennung::klVUebDruck));
    kl.rechne();
    ASSERT_EQ(kl.zeilen().size(), 2u); // 5a substituted by K, 5b absent
    EXPECT_EQ(kl.zeilen()[0].vLehrer, k);
    // A room change keeps the lesson's own teacher and still reaches the class.
    {
        store::Context::Action plan(ctx, "Plan");
        setzung(kurs({b}, {k5a}), 1, 3, r2);
    }
    fehltUndErzeugt(r2, stunde(3));
    // The same dialog must pick up the new absence when it calculates again.
    kl.rechne();
    ASSERT_EQ(kl.zeilen().size(), 3u);
    // The new row comes second, after the other one of 5a and ahead of 5b.
    EXPECT_EQ(kl.zeilen()[1].text, QStringLiteral("vertritt"));
    EXPECT_EQ(kl.zeilen()[1].vLehrer, b);

    std::unique_ptr<QWidget> stunden(
        Fensterfabrik::instanz().schulfenster(fensterkennung::vStdDruck, schule, Fensterangaben{}));
    // The base type is enough here, as only the PDF output is used.
    auto* vstd = dynamic_cast<Druckdialog*>(stunden.get());
    ASSERT_TRUE(vstd);
    ASSERT_TRUE(vstd->sichereAlsPdf(ordner.filePath(QStringLiteral("vstd.pdf"))));
    EXPECT_TRUE(pdftext::seiten(ordner.filePath(QStringLiteral("vstd.pdf")))[0].contains(QStringLiteral("vertretene Stunden")));
}

TEST_F(Tagesdialog, GetippteBemerkungBleibtBeimSchliessen)
{
    // A bare pointer because the dialog deletes itself once closed; a smart pointer would delete
    // it a second time.
    auto* d = new Vertretungsplandialog(schule, montag);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    d->bemerkungsFeld()->setText(QStringLiteral("Sportfest"));
    // setText() clears the modified flag, so it is set by hand to make the text count as typed.
    d->bemerkungsFeld()->setModified(true);
    d->close();
    // Looks at the school only, since the dialog must not be used after closing.
    ASSERT_EQ(bemerkungen().size(), 1u);
    EXPECT_EQ(bemerkungen()[0]->bemerkung(), QStringLiteral("Sportfest"));
}
