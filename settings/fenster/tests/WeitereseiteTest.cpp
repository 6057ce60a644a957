/*
 * Follows the Weitere pane from its controls to their effects: the preference each one writes, the
 * rows shown, the refusal of a bad address, and what the plan window, overview, print, web pages
 * and rules make of the values. The helpers open the pane, operate a control according to its
 * kind, and read the stored value back through the option's key. The controls and the tests share
 * the one Einstellungen::instanz(), so a value set there directly counts as a change made
 * elsewhere. The last test works on a Dokument of its own instead of the fixture's school.
 */
#include "Einstellungsschule.h"

#include "Austauschformat.h"
#include "Dokument.h"
#include "Druckoptionen.h"
#include "Einstellungsfenster.h"
#include "Exportoptionen.h"
#include "Pdftext.h"
#include "Planfenster.h"
#include "Plangitter.h"
#include "Regelwerte.h"
#include "Stundenplanseiten.h"
#include "Uebersichtsfenster.h"
#include "Weitereeinstellungen.h"
#include "Weitereseite.h"
#include "Wochenplandialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// The window owns the pane, so the pointer is good only as long as the window lives. A pane of
// another class gives null.
Weitereseite* weitere(Einstellungsfenster& fenster)
{
    EXPECT_TRUE(fenster.zeigeBereich(QStringLiteral("Weitere")));
    return dynamic_cast<Weitereseite*>(fenster.seite(QStringLiteral("Weitere")));
}

// Changes a control as the planner would and says what the preference should then hold.
QVariant bediene(QWidget* feld, const Praeferenz& p)
{
    // A click flips the box, so the expected value is read from it afterwards and does not depend
    // on the state it started in.
    if (auto* box = qobject_cast<QCheckBox*>(feld)) {
        box->click();
        return box->isChecked();
    }
    if (auto* wahl = qobject_cast<QComboBox*>(feld)) {
        // A choice is stored as its row number, so the last of three rows gives 2. If that row is
        // already current, no change signal comes and the stored value must already be the same.
        wahl->setCurrentIndex(wahl->count() - 1);
        return wahl->count() - 1;
    }
    if (auto* zahl = qobject_cast<QSpinBox*>(feld)) {
        // The limits of the box must be those of the declaration, or the maximum set below would
        // be cut to the box's own.
        EXPECT_EQ(zahl->minimum(), p.min) << p.name;
        EXPECT_EQ(zahl->maximum(), p.max) << p.name;
        zahl->setValue(p.max);
        return p.max;
    }
    // Whatever reaches this point is used as a line edit without a check, so a new kind of control
    // needs its own branch above.
    auto* text = qobject_cast<QLineEdit*>(feld);
    // The text has the form of an e-mail address because the address field refuses others; the
    // plain name field takes it too.
    text->setText(QStringLiteral("planung@schule.example"));
    // setText() does not emit editingFinished, which Qt sends on Return or when the focus leaves,
    // so it is emitted here.
    emit text->editingFinished();
    return text->text();
}

QVariant gespeichert(const Option<>& zeile)
{
    // The key is a variant of pointers to declarations of different types. The visitor calls the
    // matching lies() and wraps the result in a QVariant, so it can be compared with what
    // bediene() returns.
    return std::visit([](const auto* s) { return QVariant(Einstellungen::instanz().lies(*s)); }, zeile.schluessel());
}

// The pane as the planner sees it: each group's title, then its rows, each as the kind of its
// control, its label and, for a choice, its rows.
QStringList gezeigt(const Weitereseite& seite)
{
    QStringList zeilen;
    for (const QGroupBox* gruppe : seite.findChildren<QGroupBox*>()) {
        zeilen << gruppe->title();
        const auto* form = qobject_cast<const QFormLayout*>(gruppe->layout());
        for (int z = 0; z < form->rowCount(); ++z) {
            const QLayoutItem* links = form->itemAt(z, QFormLayout::LabelRole);
            const QLayoutItem* rechts = form->itemAt(z, QFormLayout::FieldRole);
            // A row without an item in the field column spans both columns, as the check boxes do,
            // and its widget is found under SpanningRole.
            QWidget* feld = rechts ? rechts->widget() : form->itemAt(z, QFormLayout::SpanningRole)->widget();
            const QString label = links ? qobject_cast<const QLabel*>(links->widget())->text() : QString();
            // A check box carries its own text, while the other controls take theirs from the
            // label on the left. A note is listed by its object name alone, because its text
            // depends on the school and the number set.
            if (auto* box = qobject_cast<QCheckBox*>(feld))
                zeilen << QStringLiteral("  [x] ") + box->text() + QStringLiteral(" = ") + feld->objectName();
            else if (auto* wahl = qobject_cast<QComboBox*>(feld)) {
                QStringList eintraege;
                for (int i = 0; i < wahl->count(); ++i)
                    eintraege << wahl->itemText(i);
                zeilen << QStringLiteral("  ") + label + QStringLiteral(" (") + eintraege.join(QStringLiteral(" / ")) +
                              QStringLiteral(") = ") + feld->objectName();
            } else if (qobject_cast<QLabel*>(feld))
                zeilen << QStringLiteral("  Hinweis = ") + feld->objectName();
            else
                zeilen << QStringLiteral("  ") + label + QStringLiteral(" [") +
                              QString::fromLatin1(feld->metaObject()->className()) + QStringLiteral("] = ") +
                              feld->objectName();
        }
    }
    return zeilen;
}

using WeitereseiteTest = Einstellungsschule;

} // namespace

TEST_F(WeitereseiteTest, EveryControlWritesItsPreferenceAndShowsOneSetElsewhere)
{
    Einstellungsfenster fenster(schule, QString());
    fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    Weitereseite* seite = weitere(fenster);
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(fenster.windowTitle().startsWith(QStringLiteral("Einstellungen: Weitere")));
    // The loop runs over the table of options itself, so a new option is tested without a change
    // here, provided bediene() knows its kind of control.
    for (const Option<>* zeile : weitereeinstellungen::alle()) {
        const QString name = zeile->praeferenz().schluessel();
        SCOPED_TRACE(name.toStdString());
        QWidget* feld = seite->steuerelement(name);
        ASSERT_NE(feld, nullptr);
        const QVariant soll = bediene(feld, zeile->praeferenz());
        EXPECT_EQ(gespeichert(*zeile), soll);
    }
    // A value set elsewhere shows at once; a stored number past the choices shows the last row.
    Einstellungen::instanz().setze(praef::planStdProTag, 11);
    auto* stunden = qobject_cast<QSpinBox*>(seite->steuerelement(QStringLiteral("planStdProTag")));
    EXPECT_EQ(stunden->value(), 11);
    // A plan of no periods a day is no choice: the next start would put back 10.
    EXPECT_EQ(stunden->minimum(), 1);
    Einstellungen::instanz().setze(praef::depNullAnzeige, 5);
    // The choice has three rows, 0 to 2, so the stored 5 is shown as row 2.
    EXPECT_EQ(qobject_cast<QComboBox*>(seite->steuerelement(QStringLiteral("depNullAnzeige")))->currentIndex(), 2);
}

// What the pane shows, group by group and row by row, each row with the preference it stores.
TEST_F(WeitereseiteTest, ThePaneShowsItsGroupsAndRowsInTheirOrder)
{
    Einstellungsfenster fenster(schule, QString());
    fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    // A title stands at the margin and a row is indented by two spaces. After the equals sign
    // comes the control's object name, which is the preference's stored name; a note adds
    // "Hinweis" to it. A changed wording, order or choice on the pane must be changed here too.
    const QStringList soll = {
        QStringLiteral("Pläne und Übersichten"),
        QStringLiteral("  Stunden pro Tag: [QSpinBox] = planStdProTag"),
        QStringLiteral("  Hinweis = planStdProTagHinweis"),
        QStringLiteral("  Werkzeugleisten: (mit Text / mit Symbolen) = werkzeugDarstellung"),
        QStringLiteral("  Manuelles Rechnen: (Bereiche nebeneinander / Bereiche untereinander / vier Bereiche) = "
                       "planManuellArt"),
        QStringLiteral("  [x] Raum in den Planzellen = raumAnzeigen"),
        QStringLiteral("  [x] Zeilen einer Planzelle untereinander = planUntereinander"),
        QStringLiteral("  [x] Gekoppelte Kurse fett = gekoppelteKurseFett"),
        QStringLiteral("  [x] Kurse mit mehreren Lehrern oder Klassen fett = kurseMitMehrerenFett"),
        QStringLiteral("  [x] Stundenverteilung in Kursfarben = vtKursfarbe"),
        QStringLiteral("Vertretungen"),
        QStringLiteral("  [x] Bemerkungen automatisch schreiben = vBemAuto"),
        QStringLiteral("  [x] „frei“ in die Bemerkung schreiben = vFreiEintrag"),
        QStringLiteral("  [x] Teamstunden nur vertreten, wenn alle Lehrer des Kurses fehlen = vKeinTeam"),
        QStringLiteral("  [x] Bereitschaftsstunden als Vertretung anrechnen = bereitschaftAnrechnen"),
        QStringLiteral("  [x] Nur kurzfristig geänderte Vertretungen mailen = eMailAdHoc"),
        QStringLiteral("  [x] Nur ein Fehlzeitenfenster je Art = vEinFehlFenster"),
        QStringLiteral("  [x] Nur ein Fenster zur Vertreterwahl = vEinWahlFenster"),
        QStringLiteral("  [x] Vertretungen in Kursfarben = vertrKursfarbe"),
        QStringLiteral("  [x] Fehlzeiten in Kursfarben = fehlKursfarbe"),
        QStringLiteral("  [x] Vertreterwahl in Kursfarben = vwKursfarbe"),
        QStringLiteral("Listen und Menüs"),
        QStringLiteral("  Kurse in Deputatslisten: (alle / ohne die mit Wert 0 / nur die mit Wert über 0) = "
                       "depNullAnzeige"),
        QStringLiteral("  [x] Kurse in Menüs nur mit angezeigtem Lehrer und angezeigter Klasse = kursMenueKurz"),
        QStringLiteral("  [x] Kürzelwahl ohne Verplanungsanzeige = kueMenuevpStd"),
        QStringLiteral("  [x] Automatisches Rechnen nur mit gekoppelten Kursen = autoNurGekoppelteKurse"),
        QStringLiteral("Sichern und Rückmeldung"),
        QStringLiteral("  [x] Automatisches Sichern anzeigen = speichernZeigen"),
        QStringLiteral("  Rückmeldungen an: [QLineEdit] = feedbackName"),
        QStringLiteral("  E-Mail-Adresse: [QLineEdit] = feedbackAdresse"),
    };
    EXPECT_EQ(gezeigt(*weitere(fenster)), soll);
}

TEST_F(WeitereseiteTest, AnAddressThatIsNoneIsRefusedAndTheStoredOneStays)
{
    // Stored before the window is built, so there is an earlier address to fall back on.
    Einstellungen::instanz().setze(praef::feedbackAdresse, QStringLiteral("alt@schule.example"));
    Einstellungsfenster fenster(schule, QString());
    fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* feld = qobject_cast<QLineEdit*>(weitere(fenster)->steuerelement(QStringLiteral("feedbackAdresse")));
    ASSERT_NE(feld, nullptr);
    QString meldung;
    // The message blocks inside editingFinished, so the timer that reads and closes it must be
    // queued before the signal is emitted.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldung = box->text();
            box->accept();
        }
    });
    feld->setText(QStringLiteral("-a b@x"));
    emit feld->editingFinished();
    EXPECT_EQ(meldung, QStringLiteral("„-a b@x“ ist keine gültige E-Mail-Adresse. Die Adresse für Rückmeldungen "
                                      "bleibt, wie sie war."));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::feedbackAdresse), QStringLiteral("alt@schule.example"));
    // The refused text must also leave the field, or the pane would show an address that is not
    // stored.
    EXPECT_EQ(feld->text(), QStringLiteral("alt@schule.example"));
    // No timer waits this time: an empty text has to pass without a message, which would otherwise
    // block the test.
    feld->setText(QString());
    emit feld->editingFinished();
    EXPECT_EQ(Einstellungen::instanz().lies(praef::feedbackAdresse), QString()) << "no address is a choice";
}

// A school of twelve periods a day: set on the pane, the plan window, the overview, the print and
// the web site show periods 11 and 12.
TEST_F(WeitereseiteTest, TwelvePeriodsReachPlanWindowOverviewPrintAndWebSite)
{
    Lehrer* l = nullptr;
    aufbau([&] {
        l = element<Lehrer>("Ke");
        Klasse* k = element<Klasse>("Q7x");
        Kurs* c = kurs({l}, {k});
        // The numbers are version, day and period: periods 11 and 12 on days 3 and 4 of version 1,
        // both beyond a day of ten periods.
        setzung(c, 1, 3, 11);
        setzung(c, 1, 4, 12);
    });
    // The school follows the preference, as an open document makes it.
    QObject dokument;
    // The observer rebuilds the school's rules at each change of the preference. It must be in
    // place before the pane writes the 12 below, or the fixture's school would keep its old rules.
    Einstellungen::instanz().beobachte(&dokument, praef::planStdProTag,
                                       [this] { schule->setzeRegeln(Regelwerte::ausEinstellungen()); });
    {
        // The settings window ends with this block, so the windows and exports below work from the
        // school and the stored preferences alone.
        Einstellungsfenster fenster(schule, QString());
        fenster.setAttribute(Qt::WA_DeleteOnClose, false);
        auto* feld = qobject_cast<QSpinBox*>(weitere(fenster)->steuerelement(QStringLiteral("planStdProTag")));
        ASSERT_NE(feld, nullptr);
        feld->setValue(12);
    }

    Planfenster plan(l);
    plan.setAttribute(Qt::WA_DeleteOnClose, false);
    // Asserted, because the cells of period 12 asked for below do not exist in a smaller grid.
    ASSERT_EQ(plan.raster().stunden(), 12);
    EXPECT_EQ(plan.gitter()->zeilen(), 12);
    ASSERT_NE(plan.raster().zelle(plan.raster().index(4, 12)).angezeigte(), nullptr);
    EXPECT_NE(plan.raster().zelle(plan.raster().index(3, 11)).angezeigte(), nullptr);

    Uebersichtsfenster uebersicht(schule, 1);
    uebersicht.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(uebersicht.spalten().size(), 1u);
    // The overview has seven blocks of twelve rows, 84 in all, so the period count enters once for
    // each block.
    EXPECT_EQ(uebersicht.gitter()->zeilen(), 7 * 12);
    EXPECT_NE(uebersicht.spalten().front()->zelle(uebersicht.spalten().front()->index(4, 12)).angezeigte(), nullptr);

    const Druckoptionen optionen(praef::druck::lePln);
    // Stored before the dialog is built with the same options. The class Q7x is what the printed
    // text is searched for below.
    Einstellungen::instanz().setze(optionen.schluessel(praef::druck::mitKl), true);
    Wochenplandialog druck(schule, 1, l, optionen);
    EXPECT_EQ(druck.bereich().bisStunde, 12);
    // Takes both the PDF and the web pages, and removes them when it goes out of scope.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plan.pdf"));
    ASSERT_TRUE(druck.sichereAlsPdf(pfad));
    const QString text = pdftext::seiten(pfad).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("12. Stunde"))) << text.toStdString();
    // The class has two lessons, in periods 11 and 12, so its name must appear exactly twice; a
    // count of 1 would mean that one period was cut off.
    EXPECT_EQ(text.count(QStringLiteral("Q7x")), 2) << text.toStdString();

    OhneFortschritt still;
    // An empty text is the expected answer. Any other stops the test here, before a page is
    // opened, and shows in the failure.
    ASSERT_EQ(Stundenplanseiten::exportiere(*schule, exportoptionen::planseiten(*schule), ordner.path(), still),
              QString());
    QFile seite(ordner.filePath(QStringLiteral("lpl0.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(seite.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("12. Stunde")));
    EXPECT_EQ(html.count(QStringLiteral("Q7x")), 2);
}

// Fewer periods shown hide the lessons after them: the pane says how many, as the number is
// stepped and as the school changes, and nothing when none is hidden.
TEST_F(WeitereseiteTest, FewerPeriodsShownTellHowManyLessonsAreHidden)
{
    Kurs* c = nullptr;
    aufbau([&] {
        c = kurs({element<Lehrer>("Ke")}, {element<Klasse>("Q7x")});
        // The lessons lie in periods 7, 8, 8 and 3. The third belongs to version 2, so the note
        // has to count over the versions and not just the first one.
        setzung(c, 1, 1, 7);
        setzung(c, 1, 2, 8);
        setzung(c, 2, 2, 8);
        setzung(c, 1, 3, 3);
    });
    Einstellungsfenster fenster(schule, QString());
    fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    Weitereseite* seite = weitere(fenster);
    auto* feld = qobject_cast<QSpinBox*>(seite->steuerelement(QStringLiteral("planStdProTag")));
    QLabel* hinweis = seite->hinweis(QStringLiteral("planStdProTag"));
    ASSERT_TRUE(feld && hinweis);
    struct Fall {
        int stunden;
        const char* text;
    };
    // Traced: after period 7 come the two lessons in period 8; 6 adds the one in period 7, and 2
    // the one in period 3. At 8 nothing is hidden, because the last period shown still counts as
    // shown. The final 12 checks that the note is cleared again.
    const Fall faelle[] = {{10, ""},
                           {8, ""},
                           {7, "2 Stunden liegen nach der 7. Stunde und werden nicht angezeigt."},
                           {6, "3 Stunden liegen nach der 6. Stunde und werden nicht angezeigt."},
                           {2, "4 Stunden liegen nach der 2. Stunde und werden nicht angezeigt."},
                           {12, ""}};
    for (const Fall& f : faelle) {
        // The note is read straight after the step, with no refresh between, so it must follow the
        // number at once.
        feld->setValue(f.stunden);
        EXPECT_EQ(hinweis->text(), QString::fromUtf8(f.text)) << f.stunden;
    }
    feld->setValue(7);
    // The new lesson is placed in period 1 and then moved to 9, which makes it the third one after
    // period 7.
    aufbau([&] { setzung(c, 2, 4, 1)->setStunde(9); });
    // A change of the school reaches the note with the window's refresh, whereas the preference
    // set below has to reach it without one.
    fenster.aktualisiereJetzt();
    EXPECT_EQ(hinweis->text(), QStringLiteral("3 Stunden liegen nach der 7. Stunde und werden nicht angezeigt."));
    Einstellungen::instanz().setze(praef::planStdProTag, 8);
    // After period 8 only the lesson in period 9 is left, which also checks the wording for a
    // single lesson.
    EXPECT_EQ(hinweis->text(), QStringLiteral("1 Stunde liegt nach der 8. Stunde und wird nicht angezeigt."));
}

// The substitution switches reach the rules through the open document's rules value.
TEST(WeitereseiteRegeln, TheSubstitutionSwitchesChangeTheSchoolsRules)
{
    Einstellungen::verwendeDatei(QString());
    auto dokument = Dokument::neu();
    Schule* schule = dokument->findeSchule();
    dokument->ladeDaten(QDate(2026, 12, 17));
    Einstellungsfenster fenster(schule, QString());
    fenster.setAttribute(Qt::WA_DeleteOnClose, false);
    Weitereseite* seite = weitere(fenster);
    const struct {
        const char* name;
        // A pointer to member pairs each preference name with the field of Regeln it must change,
        // so one loop serves the three switches.
        bool Regeln::*regel;
    } faelle[] = {{"vBemAuto", &Regeln::bemerkungAutomatisch},
                  {"vFreiEintrag", &Regeln::freiEintragen},
                  {"vKeinTeam", &Regeln::keinTeam}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* box = qobject_cast<QCheckBox*>(seite->steuerelement(QString::fromLatin1(f.name)));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(schule->regeln().*f.regel);
        box->click();
        // Pending events run before the rules are read, so the test does not require the change to
        // reach the school within the click itself.
        QCoreApplication::processEvents();
        EXPECT_TRUE(schule->regeln().*f.regel);
        // The second click checks the way back and leaves the preference off, which the remark
        // test below starts from.
        box->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(schule->regeln().*f.regel);
    }
    // A free lesson's remark as the rule writes it, before and after the two remark switches.
    Vertretung* v = nullptr;
    // The first call creates the record and later calls fill the same one again, so the two
    // results differ only through the switches. Creating and filling both happen while the action
    // is open.
    const auto bemerkung = [&] {
        store::Context::Action a(dokument->context(), QStringLiteral("Bemerkung"));
        if (!v) {
            v = dokument->context().insert<Vertretung>();
            v->setSchule(schule);
            v->setFrei(true);
        }
        v->fuelleBemerkung();
        return v->lehrerInfo();
    };
    // Both switches are off again after the loop, so even a lesson marked as free gets no remark.
    EXPECT_EQ(bemerkung(), QString());
    // Each box is clicked once, from off to on. The rule then fills in the remark by itself and
    // writes the word for a free lesson.
    for (const char* name : {"vBemAuto", "vFreiEintrag"})
        qobject_cast<QCheckBox*>(seite->steuerelement(QString::fromLatin1(name)))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bemerkung(), QStringLiteral("frei"));
    Einstellungen::verwendeDatei(QString());
}
