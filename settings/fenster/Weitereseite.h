#pragma once

#include "Einstellungsseite.h"
#include "Optionstabelle.h"

class QLabel;

// The choices of the "Weitere" pane (Weitereeinstellungen), in two columns of groups. Every
// control writes its preference at once; the pane itself keeps nothing of the school.
class Weitereseite : public Einstellungsseite {
    Q_OBJECT
public:
    Weitereseite(Schule* schule, QWidget* parent);

    // The control of a preference, by its stored name.
    QWidget* steuerelement(const QString& name) const;
    // The note beside a control, by the preference's stored name; null where the row has none.
    QLabel* hinweis(const QString& name) const;

private:
    void lade() override;
    QLabel* baueHinweis(const Option<>& zeile, QWidget* eltern);
    void zeigeHinweis(QLabel* notiz, const Option<>& zeile) const;
};
