/*
 * Rewrites the field's own text colour whenever it is enabled or disabled.
 */
#include "GrauTextField.h"

#include <QApplication>
#include <QEvent>

void GrauTextField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // `setPalette` below brings a change event of another type back here; this check ends it.
    if (event->type() != QEvent::EnabledChange)
        return;
    QPalette farben = palette();
    // Taken from the application, because the field's own palette may still hold the grey set
    // earlier.
    const QColor text = isEnabled() ? QApplication::palette().color(QPalette::Active, QPalette::Text) : QColor(Qt::gray);
    farben.setColor(QPalette::Active, QPalette::Text, text);
    farben.setColor(QPalette::Inactive, QPalette::Text, text);
    farben.setColor(QPalette::Disabled, QPalette::Text, text);
    setPalette(farben);
}
