#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A question as a window-modal box on `fenster`: the message, its informative text and the
// buttons in order; `standard` is the default. Returns the index of the button pressed (the last
// one when the box is closed otherwise, which is the cautious answer of every caller).
int rueckfrage(QWidget* fenster, const QString& nachricht, const QString& text, const QStringList& knoepfe,
               int standard);
