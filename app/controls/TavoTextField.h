#pragma once

#include <QLineEdit>

// A text field that shows the colour given as its text colour as its background instead, so a
// colour bound to the field shows as a coloured field; the text keeps its own colour.
class TavoTextField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    void setTextColor(const QColor& farbe);
};
