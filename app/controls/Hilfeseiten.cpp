/*
 * Builds a popup with one tab for each help page just below the button and returns while it is
 * still open. Qt closes it at a click outside.
 */
#include "Hilfeseiten.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace hilfeseiten {

void zeige(const std::vector<Seite>& seiten, int offen, QWidget* knopf)
{
    auto* hilfe = new QFrame(knopf, Qt::Popup);
    // Nobody keeps a pointer to the popup, so it deletes itself on closing, with its tabs and
    // labels.
    hilfe->setAttribute(Qt::WA_DeleteOnClose);
    hilfe->setWindowTitle(QStringLiteral("Hilfe zu den Bearbeitungsarten"));
    auto* reiter = new QTabWidget(hilfe);
    for (const Seite& seite : seiten) {
        auto* text = new QLabel(seite.text);
        text->setWordWrap(true);
        text->setMargin(8);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        reiter->addTab(text, seite.titel);
    }
    // Of three pages, a wish for 5 opens index 2. Without pages the upper limit is held at 0, as
    // `clamp` needs a range that is not reversed.
    reiter->setCurrentIndex(std::clamp(offen, 0, std::max(0, static_cast<int>(seiten.size()) - 1)));
    auto* layout = new QVBoxLayout(hilfe);
    layout->addWidget(reiter);
    hilfe->resize(420, 170);
    // The button's lower left corner, in screen coordinates because a popup is a window of its
    // own.
    hilfe->move(knopf->mapToGlobal(QPoint(0, knopf->height())));
    hilfe->show();
}

} // namespace hilfeseiten
