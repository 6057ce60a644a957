#pragma once

#include "Dokumentfenster.h"
#include "Praeferenzen.h"
#include "Vertretungsuebersicht.h"

#include <QTimer>

class QTableWidget;
class TavoPicker;

// What the substitution plan meant for each teacher or each class over a range of dates; a
// double click opens the day window of the row's date.
class UebersichtFenster : public Dokumentfenster {
    Q_OBJECT
public:
    UebersichtFenster(Schule* schule, Vertretungsuebersicht::Art art, QWidget* parent = nullptr);

    const std::vector<VUebInfo>& zeilen() const { return zeilen_; }
    QTableWidget* tabelle() const { return tabelle_; }
    void setzeBereich(const QDate& von, const QDate& bis);
    void rechne();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    const DatumSchluessel& schluessel(bool von) const;

    Vertretungsuebersicht::Art art_;
    TavoPicker* von_ = nullptr;
    TavoPicker* bis_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    std::vector<VUebInfo> zeilen_;
    QTimer start_;
};
