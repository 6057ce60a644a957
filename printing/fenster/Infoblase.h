#pragma once

#include <QFrame>

class QLabel;

// The information popover of a print dialog: a short text that opens next to the button that asks
// for it, over the button's upper edge where the screen leaves room, and closes with the next click.
class Infoblase : public QFrame {
    Q_OBJECT
public:
    Infoblase(const QString& text, QWidget* eltern);

    const QString& text() const { return text_; }
    void zeigeAn(const QWidget* anker);

private:
    QString text_;
};
