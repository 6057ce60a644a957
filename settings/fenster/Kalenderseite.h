#pragma once

#include "Einstellungsseite.h"
#include "Kalenderblatt.h"

#include <QDate>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;

// The holiday calendar of one month, day by day, and the plan version of each calendar week.
class Kalenderseite : public Einstellungsseite {
    Q_OBJECT
public:
    Kalenderseite(Schule* schule, QWidget* parent);

    int monat() const { return blatt_.index(); }
    void setzeMonat(int monatsIndex);
    QTableWidget* tage() const { return tage_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void lade() override;
    void markieren();

    Kalenderblatt blatt_;
    QLabel* monatsName_;
    std::array<QComboBox*, Kalenderblatt::wochen> versionen_{};
    QTableWidget* tage_;
    std::optional<QDate> start_;
};
