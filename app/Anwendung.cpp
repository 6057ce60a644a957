/*
 * Carries the program from launch to quit. The constructor publishes the instance and wires the
 * signals, so a QApplication must exist before it; starte() then brings up a document or the start
 * window. On the way out, programmEndet leads to endet(), which ends the event loop, and
 * aboutToQuit then triggers the last save.
 */
#include "Anwendung.h"

#include "Dokument.h"
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "KennwortController.h"
#include "Sprachausgabe.h"
#include "Transformerregister.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QWidget>

namespace {
Anwendung* einzige = nullptr;
}

Anwendung::Anwendung()
{
    einzige = this;
    // Debian's Qt translations (qt6-translations-l10n); without them the dialogs stay English.
    if (qtTexte_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte_);
    // Closing the main window closes the document, not the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Transformerregister::instanz();
    connect(&verwaltung_, &Dokumentverwaltung::programmEndet, this, &Anwendung::endet);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Anwendung::sichereVorDemEnde);
}

Anwendung::~Anwendung()
{
    einzige = nullptr;
}

Anwendung* Anwendung::instanz()
{
    return einzige;
}

void Anwendung::starte(const QStringList& argumente)
{
    Einstellungen::instanz().schreibeStartwerte();
    // The window is looked up when the password check asks for it, since none needs to exist yet
    // when the timer is set.
    QTimer::singleShot(100, this, [this] {
        KennwortController::kennwortPruefung([this] { return hauptFenster(); });
    });
    // oeffne() is tried only with an argument; if there is none or opening fails, the start window
    // appears.
    if (argumente.isEmpty() || !verwaltung_.oeffne(argumente.first()))
        verwaltung_.zeigeStartfenster();
}

QWidget* Anwendung::hauptFenster() const
{
    return verwaltung_.aktivesFenster();
}

bool Anwendung::abschiedFaellig(int laeufe)
{
    // The lower bound keeps out 0, which would pass the modulo test: 71 and 142 give true, 70 and
    // 0 false.
    return laeufe >= 70 && laeufe % 71 == 0;
}

void Anwendung::abschied()
{
    if (abschiedFaellig(Einstellungen::instanz().lies(praef::laeufe)))
        sprachausgabe::sprich(QStringLiteral("Vielen Dank, dass Sie mit MacKavelo 4 arbeiten."));
}

void Anwendung::alleFensterNeuZeichnen()
{
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible())
            continue;
        fenster->update();
        // findChildren() searches recursively, so nested widgets are marked for repainting as
        // well.
        for (QWidget* teil : fenster->findChildren<QWidget*>())
            teil->update();
    }
}

void Anwendung::alleFensterSchliessenAusser(QWidget* ausser)
{
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster != ausser && fenster->isVisible())
            fenster->close();
}

void Anwendung::beendeProgramm()
{
    verwaltung_.beende();
}

void Anwendung::endet()
{
    // The farewell belongs to this path only; a quit from elsewhere still saves but stays silent.
    abschied();
    QCoreApplication::quit();
}

// Whatever ends the program (also the wrong start password), the last action is not lost.
void Anwendung::sichereVorDemEnde()
{
    // Without an open document there is nothing to save.
    if (Dokument* d = verwaltung_.dokument()) {
        try {
            d->sichere();
        } catch (const store::FileError& e) {
            qWarning("%s", qPrintable(e.message()));
        }
    }
}
