/*
 * Builds a window with the menus and one centred hint, with no document given to the menus. The
 * user's close is turned into the quit command.
 */
#include "Startfenster.h"

#include "Dokumentverwaltung.h"
#include "Menues.h"

#include <QCloseEvent>
#include <QLabel>

Startfenster::Startfenster(Dokumentverwaltung& verwaltung) : verwaltung_(verwaltung)
{
    setWindowTitle(QStringLiteral("Tavo"));
    new Menues(this, verwaltung, nullptr);
    auto* text = new QLabel(QStringLiteral("Kein Dokument geöffnet.\n\nÜber das Menü „Datei“ legen Sie eine neue "
                                           "Schule an oder öffnen eine vorhandene."),
                            this);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(24);
    setCentralWidget(text);
    resize(420, 200);
}

void Startfenster::closeEvent(QCloseEvent* event)
{
    // The quit command hides this window itself; here only the user's close arrives.
    event->ignore();
    // With the event ignored, Qt leaves the window open; what becomes of it is up to the quit
    // command.
    verwaltung_.beende();
}
