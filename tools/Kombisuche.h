#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// The search for arrangements of the coupling grid in which no row holds two couplings that share
// a teacher. Couplings only change rows within their column, fixed ones not at all. It works on
// plain numbers only, so that it can run on a worker thread while the school stays with the
// windows: a cell holds the index of its coupling or `leer`, and each coupling its teachers.
class Kombisuche {
public:
    static constexpr int leer = -1;

    struct Eingabe {
        int zeilen = 0;
        int spalten = 0;
        std::vector<int> zellen;             // row * spalten + column: coupling index or `leer`
        std::vector<bool> fixiert;           // same order
        std::vector<std::vector<int>> lehrer; // by coupling index: its teachers' numbers, each once
    };

    explicit Kombisuche(Eingabe eingabe);

    // Enumerates the arrangements in order (the start arrangement first); `gefunden` hears of each
    // with its running count. Ends when all are tried or `stopp` is set; checks it after every
    // candidate.
    void suche(const std::atomic<bool>& stopp, const std::function<void(std::int64_t)>& gefunden);

    std::int64_t anzahl() const { return anzahl_; }
    // Candidates tried, for measuring the search.
    std::int64_t knoten() const { return knoten_; }
    // The last arrangement found, cell by cell; empty when none was.
    const std::vector<int>& loesung() const { return loesung_; }
    // The arrangement under trial as the search last showed it, now and then, so that a window
    // can follow it; empty before. Safe from any thread while the search runs.
    std::vector<int> stand() const;

private:
    int zelle(int zeile, int spalte) const { return zeile * e_.spalten + spalte; }
    bool passt(int kopplung, int zeile) const;
    void ergaenze(int spalte, int zeile);
    void schliesseSpalteAb(int spalte);
    void oeffneSpalteWieder(int spalte);
    void loese(int spalte, int zeile);
    void zeigeStand();

    Eingabe e_;
    const std::atomic<bool>* stopp_ = nullptr;
    std::function<void(std::int64_t)> gefunden_;
    std::vector<int> platziert_;                 // the arrangement under trial
    std::vector<bool> benutzt_;                  // row j of column c already placed
    std::vector<std::vector<bool>> lehrerInZeile_; // by row: teachers of the completed columns
    std::vector<bool> passt_;                    // j * zeilen + i: start coupling of row j fits row i
    std::int64_t anzahl_ = 0;
    std::int64_t knoten_ = 0;
    std::vector<int> loesung_;
    mutable std::mutex standSperre_;
    std::vector<int> stand_;
    int lehrerZahl_ = 0;
};
