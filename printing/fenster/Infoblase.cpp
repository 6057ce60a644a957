/*
 * Shows a short wrapped text in a popup frame, centred above an anchor widget, or below it where
 * the space above does not suffice.
 */
#include "Infoblase.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

Infoblase::Infoblase(const QString& text, QWidget* eltern) : QFrame(eltern, Qt::Popup), text_(text)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // Plain text keeps characters such as < and & literal instead of reading them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(360);
    layout->addWidget(label);
}

void Infoblase::zeigeAn(const QWidget* anker)
{
    // The size must be settled first, since the position is computed from width() and height().
    adjustSize();
    const QPoint oben = anker->mapToGlobal(QPoint(0, 0));
    QPoint ort(oben.x() + anker->width() / 2 - width() / 2, oben.y() - height());
    if (const QScreen* bildschirm = anker->screen()) {
        const QRect frei = bildschirm->availableGeometry();
        if (ort.y() < frei.top())
            ort.setY(oben.y() + anker->height());
        // std::clamp needs a lower bound not above the upper one. The inner std::max ensures that
        // for a popup wider than the screen, which then starts at the left edge.
        ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() - width())));
    }
    move(ort);
    show();
}
