/*
 * Builds the tool button for one edit mode and leaves grouping and click handling to the caller.
 */
#include "Modusknopf.h"

#include "Zeiger.h"

#include <QToolButton>

#include <array>

QToolButton* modusknopf(int modus, bool symbol, QWidget* eltern)
{
    static const std::array<const char*, 5> namen = {"Zeigen", "Setzen", "Schieben", "Fixieren", "Löschen"};
    // A mode outside 0 to 4 throws std::out_of_range here; a negative one becomes a huge index and
    // throws too.
    const QString name = QString::fromUtf8(namen.at(static_cast<std::size_t>(modus)));
    auto* knopf = new QToolButton(eltern);
    knopf->setCheckable(true);
    knopf->setText(name);
    // Keys count from 1: mode 2 gives "Schieben (Taste 3)".
    knopf->setToolTip(QStringLiteral("%1 (Taste %2)").arg(name).arg(modus + 1));
    if (symbol) {
        knopf->setIcon(Zeiger::fuer(modus, {}, false).symbol(knopf->style()));
        knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return knopf;
}
