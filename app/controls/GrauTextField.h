#pragma once

#include <QLineEdit>

// A text field whose text turns grey while it is disabled.
class GrauTextField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void changeEvent(QEvent* event) override;
};
