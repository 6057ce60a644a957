#pragma once

#include "AppUmgebung.h"

#include "Dokument.h"
#include "Dokumentmenues.h"
#include "Dokumentverwaltung.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Hauptfenster.h"
#include "Menues.h"
#include "Menuetabelle.h"
#include "Records.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <vector>

// A new document's main window with its menus, and what opened from them. The subsystems' tests
// of their menu entries use it too.
namespace menuetest {

// A window of some subsystem that tells what it was opened as.
class TestFenster : public QWidget {
public:
    TestFenster(QString k, Fensterangaben a) : kennung(std::move(k)), angaben(std::move(a)) {}
    const QString kennung;
    const Fensterangaben angaben;
};

inline void registriere(const QString& kennung)
{
    Fensterfabrik::instanz().registriereSchulfenster(
        kennung, [kennung](Schule*, const Fensterangaben& a) { return new TestFenster(kennung, a); });
}

inline QString ohneKuerzel(QString text)
{
    return text.remove(QLatin1Char('&'));
}

inline QMenu* untermenue(const QList<QAction*>& aktionen, const QString& titel)
{
    for (QAction* a : aktionen)
        if (a->menu() && ohneKuerzel(a->text()) == titel)
            return a->menu();
    return nullptr;
}

// The entry at a path of menu titles, e.g. {"Planung", "Prüfen", "Brücken"}.
inline QAction* eintrag(QMenuBar* leiste, const QStringList& pfad)
{
    QList<QAction*> aktionen = leiste->actions();
    for (qsizetype i = 0; i + 1 < pfad.size(); ++i) {
        QMenu* menue = untermenue(aktionen, pfad[i]);
        if (!menue)
            return nullptr;
        aktionen = menue->actions();
    }
    for (QAction* a : aktionen)
        if (!a->menu() && !a->isSeparator() && ohneKuerzel(a->text()) == pfad.last())
            return a;
    return nullptr;
}

inline QStringList pfadVon(const Menueeintrag& e)
{
    QStringList pfad{ohneKuerzel(Menuetabelle::titel(e.menue))};
    if (!e.untermenue.isEmpty())
        pfad << e.untermenue;
    return pfad << e.titel;
}

// Every shortcut of the menu bar and its submenus, File and Edit included.
inline void sammleKuerzel(const QList<QAction*>& aktionen, QList<QKeySequence>& kurz)
{
    for (QAction* a : aktionen) {
        if (a->menu())
            sammleKuerzel(a->menu()->actions(), kurz);
        else if (!a->shortcut().isEmpty())
            kurz << a->shortcut();
    }
}

class MenueTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        verwaltung_.neu();
    }
    void TearDown() override
    {
        for (QWidget* f : menge().alle())
            delete f;
    }

    Dokument& dokument() const { return *verwaltung_.dokument(); }
    Schule* schule() const { return verwaltung_.schule(); }
    Fenstermenge& menge() const { return dokument().context().service<Fenstermenge>(); }
    QMenuBar* leiste() const { return verwaltung_.hauptfenster()->menuBar(); }
    Dokumentmenues* menues() const { return verwaltung_.hauptfenster()->menues()->dokumentmenues(); }

    // The school's windows of that identifier, oldest first.
    std::vector<TestFenster*> fenster(const QString& kennung) const
    {
        std::vector<TestFenster*> result;
        for (const Fenstermenge::Eintrag& e : menge().fensterVon(schule()))
            if (e.kennung == kennung)
                result.push_back(dynamic_cast<TestFenster*>(e.fenster.data()));
        return result;
    }

    QAction* ausgeloest(const QStringList& pfad) const
    {
        menues()->aktualisiere();
        QAction* a = eintrag(leiste(), pfad);
        if (a)
            a->trigger();
        return a;
    }

    Dokumentverwaltung verwaltung_;
};

} // namespace menuetest
