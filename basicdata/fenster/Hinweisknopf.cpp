/*
 * Shows the stored text as a tooltip at the middle of the button's upper edge, on click or by
 * calling `zeige`.
 */
#include "Hinweisknopf.h"

#include <QToolTip>

Hinweisknopf::Hinweisknopf(const QString& text, QWidget* parent) : QPushButton(QStringLiteral("?"), parent), text_(text)
{
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("?")) + 20);
    connect(this, &QPushButton::clicked, this, &Hinweisknopf::zeige);
}

void Hinweisknopf::zeige()
{
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, 0)), text_, this);
}
