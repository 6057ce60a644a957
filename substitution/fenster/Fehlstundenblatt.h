#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QDialog>

#include <array>

class QCheckBox;

// The 16 absent periods of one absence, or without one the periods preset for new absences, each
// titled with its period's text in the plan version in force that day.
class Fehlstundenblatt : public QDialog {
    Q_OBJECT
public:
    Fehlstundenblatt(Schule* schule, Fehl* fehl, QWidget* parent = nullptr);

    int maske() const;
    void setzeMaske(int maske);
    // Writes the ticked periods: into the absence (one undo step) or into the preference.
    void uebernimm();

private:
    Schule* schule_;
    Fehl* fehl_;
    std::array<QCheckBox*, 16> boxen_{};
};

// Until which day an absence runs: copies to the following days or removes them.
class FehltBisBlatt : public QDialog {
    Q_OBJECT
public:
    FehltBisBlatt(Fehl* fehl, QWidget* parent = nullptr);
    QDate bis() const;
    void setzeBis(const QDate& bis);
    void uebernimm();

private:
    Fehl* fehl_;
    class QDateEdit* datum_ = nullptr;
};
