/*
 * Builds a popup that shows either a legend of the conflict glyphs or one tab of help text per
 * mode. zeige is the way in: it creates the popup, sizes it and places it under the button that
 * asked for it. Both pages are filled from constant tables whose order carries meaning, as a row's
 * position is its conflict kind or its mode number.
 */
#include "Manuellhilfe.h"

#include "Konflikt.h"
#include "Konfliktmenge.h"
#include "Konfliktzeichen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Modusseite {
    const char* titel;
    const char* text;
};

// The position is the mode number handed to setCurrentIndex, in the order of
// Manuellfenster::Modus: mode 2 opens "Schieben". A new mode needs its page at the same position.
const Modusseite modusseiten[] = {
    {"Zeigen", "Doppelklick auf eine Stunde: ihr Kurs wird der aktuelle Kurs.\n"
               "Rechtsklick auf eine Stunde: die Stunden des Feldes; die gewählte wird in ihrer Kopplung angezeigt "
               "(Alt: mit Info)."},
    {"Setzen", "Doppelklick auf ein Feld setzt den aktuellen Kurs dort, mit dem aktuellen Raum und, solange sie "
               "gewählt ist, mit seiner Kopplung.\nDie Zeichen in den Feldern zeigen, was dort im Weg wäre; "
               "Rechtsklick listet diese Konflikte, die Wahl eines Eintrags macht dessen Kurs zum aktuellen Kurs."},
    {"Schieben", "Eine Stunde des aktuellen Kurses auf ein anderes Feld ziehen: sie wird mit ihrer Kopplung "
                 "dorthin verschoben und bekommt den aktuellen Raum.\nAlt: ohne Kopplung. Umschalt: die beiden "
                 "Stunden werden für die ganze Schule getauscht."},
    {"Fixieren", "Doppelklick auf eine Stunde fixiert die Stunden des Feldes oder löst sie wieder."},
    {"Löschen", "Doppelklick auf eine Stunde löscht sie; bei gekoppelten Kursen wird gefragt, ob die ganze "
                "Kopplung gelöscht werden soll.\nAlt: nur der Raum wird gelöscht."},
};

// Position equals the KonfliktArt value, because konfliktseite passes the row number to glyphe:
// row 6, "gesperrt", gets the glyph of kind 6. Inserting or reordering a word alone would pair
// later words with the wrong glyphs.
const char* const konfliktworte[] = {
    "besetzt (Kurs ohne Kopplung)", "besetzt (gekoppelter Kurs)", "gekoppelter Kurs besetzt", "kein Raum frei",
    "fixiert (Kurs ohne Kopplung)", "fixiert (gekoppelter Kurs)", "gesperrt", "Kurs gesperrt",
    "gekoppeltes Element gesperrt", "gekoppelter Kurs fixiert", "gekoppelter Kurs gesperrt",
};

QPixmap glyphe(int art)
{
    QPixmap bild(16, 12);
    bild.fill(Qt::white);
    // A set holding just this one conflict goes through the same drawing function as the grid
    // cells, so the legend follows any change to the glyphs.
    Konfliktmenge menge;
    menge.fuegeHinzu(Konflikt(static_cast<KonfliktArt>(art), 1, nullptr), false);
    QPainter painter(&bild);
    zeichneKonfliktzeichen(painter, bild.height(), menge, 8);
    return bild;
}

QWidget* konfliktseite()
{
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    int zeile = 0;
    for (const char* wort : konfliktworte) {
        auto* bild = new QLabel;
        bild->setPixmap(glyphe(zeile));
        raster->addWidget(bild, zeile, 0);
        raster->addWidget(new QLabel(QString::fromUtf8(wort)), zeile, 1);
        ++zeile;
    }
    return seite;
}

} // namespace

Manuellhilfe::Manuellhilfe(Seite seite, int modus, QWidget* parent) : QFrame(parent, Qt::Popup)
{
    // Nobody keeps a pointer to the popup; closing it frees it, so it must be created with new, as
    // zeige does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setWindowTitle(seite == Seite::konflikte ? QStringLiteral("Legende der Konflikte")
                                             : QStringLiteral("Hilfe zum manuellen Rechnen"));
    auto* layout = new QVBoxLayout(this);
    if (seite == Seite::konflikte) {
        layout->addWidget(konfliktseite());
        // The legend does not depend on the mode, so modus is ignored here.
        return;
    }
    auto* reiter = new QTabWidget;
    for (const Modusseite& m : modusseiten) {
        auto* text = new QLabel(QString::fromUtf8(m.text));
        text->setWordWrap(true);
        text->setMinimumWidth(360);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        reiter->addTab(text, QString::fromUtf8(m.titel));
    }
    reiter->setCurrentIndex(modus);
    layout->addWidget(reiter);
}

void Manuellhilfe::zeige(Seite seite, int modus, QWidget* knopf)
{
    auto* hilfe = new Manuellhilfe(seite, modus, knopf);
    hilfe->adjustSize();
    // A popup is a window of its own and is moved in screen coordinates, even though the button is
    // its parent. knopf must not be null.
    hilfe->move(knopf->mapToGlobal(QPoint(0, knopf->height())));
    hilfe->show();
}
