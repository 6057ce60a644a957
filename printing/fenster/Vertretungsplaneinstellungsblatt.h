#pragma once

#include "Vertretungsplaneinstellung.h"

#include <QDialog>

#include <map>

class QButtonGroup;
class QCheckBox;
class QLabel;

// The sheet that edits one of the four configurations of the daily substitution plan. It shows
// the stored values, stores them only on OK and only when at least one of the two plans is
// chosen; merging the replacement-room plan is offered only where both plans group alike.
// Ends with 1 when stored, 0 when cancelled.
class Vertretungsplaneinstellungsblatt : public QDialog {
    Q_OBJECT
public:
    using S = vplan::Schluessel;

    Vertretungsplaneinstellungsblatt(int nr, QWidget* parent = nullptr);

    QCheckBox* schalter(S s) const { return schalter_.at(s); }
    QButtonGroup* wahl(S s) const { return wahl_.at(s); }
    QLabel* wahlInfo() const { return wahlInfo_; }
    void okAction();

private:
    QWidget* schalterFeld(S s, const QString& text);
    QWidget* wahlFeld(S s, const QString& titel, const QStringList& zeilen);
    void mischenEnablen();
    int zeile(S s) const;

    Vertretungsplaneinstellung einstellung_;
    std::map<S, QCheckBox*> schalter_;
    std::map<S, QButtonGroup*> wahl_;
    QLabel* wahlInfo_ = nullptr;
};
