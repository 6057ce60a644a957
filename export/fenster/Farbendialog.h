#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// The eight colours of the style sheet. A colour picked is stored in its preference at once;
// OK writes all eight into the sheet's marked places. Ends with 1 when the sheet was written.
class Farbendialog : public QDialog {
    Q_OBJECT
public:
    explicit Farbendialog(QWidget* parent = nullptr);

    void okAction();
    void standardAction();

private:
    void zeige();

    QList<QPushButton*> felder_;
};
