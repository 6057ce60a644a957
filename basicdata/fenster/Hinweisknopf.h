#pragma once

#include <QPushButton>

// A small "?" button that explains part of its window: a click shows the text next to the
// button's upper edge until the next click elsewhere.
class Hinweisknopf : public QPushButton {
    Q_OBJECT
public:
    Hinweisknopf(const QString& text, QWidget* parent);
    void zeige();

private:
    QString text_;
};
