#pragma once

#include "Tagesfenster.h"

#include <QPointer>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class VertretungsWahlFenster;

// The planner's desk for one day: the day's substitutions, the absence windows of teachers,
// classes and rooms, short-notice marks, deletion, and the choose-substitute window by double
// click.
class VertretungenFenster : public Tagesfenster {
    Q_OBJECT
public:
    VertretungenFenster(Schule* schule, const QDate& datum, QWidget* parent = nullptr);

    // The listed substitutions in the order shown.
    const std::vector<Vertretung*>& liste() const { return liste_; }
    QTableWidget* tabelle() const { return tabelle_; }

    // Sorts by a column (identifiers 1 to 10); a second click on it flips the direction.
    void sortiereNachSpalte(int spalte);
    // Opens the choose-substitute window of a listed row; an invalid substitution is refused.
    void waehle(int zeile);
    // The choose-substitute window that steps through this window's rows and that the next
    // double click replaces when only one is wanted.
    void setzeWahlfenster(VertretungsWahlFenster* fenster);
    // Selects that substitution alone and scrolls to it; one not listed leaves the selection.
    void markiere(const Vertretung* vertretung);
    void setzeKurzfristig(bool an);
    void loescheAuswahl();
    void oeffneFehlfenster(int art);
    void mail();
    // The informing context menu of a column (identifiers 2, 3, 5, 6, 7): the absent teachers, the
    // classes, the coupled courses, the absent rooms, the remarks; empty for any other column.
    static QStringList kontextEintraege(const Vertretung* vertretung, int spalte);

private:
    void neuListen() override;
    void zeile(int z, Vertretung* v);
    std::vector<Vertretung*> auswahl() const;
    // Brings back the selection after a relisting.
    void waehleWieder(const std::vector<Vertretung*>& vorher);
    void knoepfe();

    QLabel* titel_ = nullptr;
    QLabel* unterrichtsfrei_ = nullptr;
    QCheckBox* inaktiv_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    std::array<QPushButton*, 3> auswahlKnoepfe_{};
    std::vector<Vertretung*> liste_;
    // The order shown: by period ascending until a header is clicked, then the last click's.
    int sortArt_ = 0;
    bool sortAufsteigend_ = true;
    std::array<bool, 11> aufsteigend_{};
    std::array<QPointer<QWidget>, 6> fehlfenster_{};
    QPointer<QWidget> wahlfenster_;
};
