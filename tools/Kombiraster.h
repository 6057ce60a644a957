#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

// The coupling-combination grid of a school: rows of couplings meant to run side by side, one
// coupling per cell, each placement a `Kombi` record. It reads the records into cells, counts the
// teachers each row would need twice, and makes the grid's edits, each its own undo step.
class Kombiraster {
public:
    static constexpr int maxZeilen = 40;
    static constexpr int maxSpalten = 10;

    struct Zelle {
        Kopplung* kopplung = nullptr;
        bool fixiert = false;
    };
    // A teacher who teaches more than one course of a row's couplings, with those couplings.
    struct Konflikt {
        Lehrer* lehrer = nullptr;
        std::vector<Kopplung*> kopplungen;
        QString info() const;
    };
    // A subject of a row with the number of the row's courses that teach it.
    struct Fachanzahl {
        Fach* fach = nullptr;
        int anzahl = 0;
        QString info() const;
    };

    // The size is clamped to what the solver holds; the cells are read from the records.
    enum class Draussen { loeschen, lassen };
    Kombiraster(Schule* schule, int zeilen, int spalten, Draussen draussen = Draussen::loeschen);

    int zeilen() const { return zeilen_; }
    int spalten() const { return spalten_; }
    const Zelle& zelle(int zeile, int spalte) const;
    // What a reading does with records outside the grid: deleted inside the open step, or, while
    // an undo or redo is being shown or a print only reads the grid, left as they are, so that undo
    // can go further back and redo stays possible.
    // Reads the cells again.
    void lies(Draussen draussen = Draussen::loeschen);
    // A new size, clamped as in the constructor; the cells are read again.
    void setGroesse(int zeilen, int spalten, Draussen draussen = Draussen::loeschen);

    // Teachers counted more than once over the courses of the row's couplings, a course once for
    // every cell that holds its coupling.
    int konflikte(int zeile) const;
    std::vector<Konflikt> konfliktListe(int zeile) const;
    std::vector<Fachanzahl> faecher(int zeile) const;
    // The courses of the row's couplings that still have lessons to place in the edited version.
    std::vector<Kurs*> offeneKurse(int zeile) const;

    // --- edits, each one undo step under its German name
    void trageEin(int zeile, int spalte, Kopplung* kopplung);
    void verschiebe(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte);
    void schalteFixierung(int zeile, int spalte);
    void loesche(int zeile, int spalte);
    void fuelleSpalte(int spalte, Klasse* klasse);
    void fixiereSpalte(int spalte, bool fixiert);
    void loescheSpalte(int spalte);
    // One lesson of every course given at that day and period, in the edited version.
    static void setzeKurse(Schule* schule, const std::vector<Kurs*>& kurse, int tag, int stunde);
    // Replaces every record by the arrangement given cell by cell (row * spalten + column, null for
    // an empty cell); fixed cells stay fixed.
    void schreibeLoesung(const std::vector<Kopplung*>& anordnung);
    // Shows an arrangement in the cells, in the same form, without touching a record; `lies`
    // brings back what the records hold.
    void zeigeVersuch(const std::vector<Kopplung*>& anordnung);

private:
    Kombi* kombiAn(int zeile, int spalte) const;
    Kombi* neuesKombi(int zeile, int spalte, Kopplung* kopplung, bool fixiert);
    bool imRaster(int zeile, int spalte) const;
    std::vector<std::pair<Lehrer*, int>> lehrerZaehlung(int zeile) const;

    Schule* schule_;
    int zeilen_ = 1;
    int spalten_ = 1;
    std::vector<Zelle> zellen_;
};
