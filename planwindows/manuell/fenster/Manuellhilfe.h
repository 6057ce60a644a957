#pragma once

#include <QFrame>

class QTabWidget;

// The two help popups of the manual window: what a click does in each edit mode, and what the
// glyphs of the conflict map mean, each glyph drawn as the panes draw it.
class Manuellhilfe : public QFrame {
    Q_OBJECT
public:
    enum class Seite { modi, konflikte };
    Manuellhilfe(Seite seite, int modus, QWidget* parent);

    // Opens under `knopf`, closed by any click outside it.
    static void zeige(Seite seite, int modus, QWidget* knopf);
};
