#pragma once

#include "Druckdialog.h"
#include "VUebInfo.h"

#include <QDate>

#include <vector>

class QProgressBar;
class TavoPicker;

// The substitution overview of chosen teachers (element kind 1) or classes (2) over a range of
// dates: all of them at first, the range kept as a preference. The rows are worked out again
// after every change of the range, the choice or the school, and once more when printing.
class Vertretungsuebersichtsdialog : public Druckdialog {
    Q_OBJECT
public:
    Vertretungsuebersichtsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override { return !zeilen_.empty(); }

    const std::vector<VUebInfo>& zeilen() const { return zeilen_; }
    TavoPicker* vonPicker() const { return von_; }
    TavoPicker* bisPicker() const { return bis_; }
    // Works the rows out now.
    void rechne();

protected:
    void elementeGeaendert() override;
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void spaeterRechnen();
    const DatumSchluessel& vonSchluessel() const;
    const DatumSchluessel& bisSchluessel() const;

    int art_;
    TavoPicker* von_ = nullptr;
    TavoPicker* bis_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    std::vector<VUebInfo> zeilen_;
    bool geplant_ = false;
};
