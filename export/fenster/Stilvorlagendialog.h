#pragma once

#include <QDialog>

class QPlainTextEdit;

// The editor of the style sheet all published pages use: the planner's copy as plain text, with
// the default to fall back on. Ends with 1 when the sheet was saved, else 0.
class Stilvorlagendialog : public QDialog {
    Q_OBJECT
public:
    explicit Stilvorlagendialog(QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return text_; }
    void okAction();
    void standardAction();

private:
    QPlainTextEdit* text_;
};
