#pragma once

#include "Kombiauftrag.h"
#include "Kombisuche.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class Kombiraster;
class QLabel;
class QPushButton;

// The solver sheet of the coupling combinations. A run copies the grid into plain numbers and
// searches on a worker thread; the count of arrangements found comes back to the sheet, and when
// the run has ended the last one found is written on this thread as one undo step. Meanwhile the
// grid shows, now and then, the arrangement the search is trying. Start and "Fertig" come back
// only after the worker has ended and its result is written; the sheet cannot be closed while it
// runs.
class KombiLoesBogen : public QDialog {
    Q_OBJECT
public:
    // Haelt: stopped, the worker still ending. Beendet: the search ran out by itself; one press of
    // "Anhalten" turns it into Gestoppt, where "Fertig" closes the sheet.
    enum class Zustand { Bereit, Laeuft, Haelt, Beendet, Gestoppt };

    KombiLoesBogen(Kombiraster& raster, QWidget* parent = nullptr);
    ~KombiLoesBogen() override;

    Zustand zustand() const { return zustand_; }
    std::int64_t anzahl() const { return anzahl_; }
    void starte();
    // "Anhalten" while running; "Fertig" otherwise.
    void anhaltenOderFertig();
    // Blocks until the worker has ended and its result is written, for tests.
    void warteAufEnde();

    void reject() override;

signals:
    // The grid's cells changed without a record changing: the arrangement under trial, or the
    // records again after a run.
    void rasterGeaendert();

private:
    void zeigeAnzahl();
    void laufEnde();
    void zeigeZustand();

    Kombiraster& raster_;
    Kombiauftrag auftrag_;
    std::unique_ptr<Kombisuche> suche_;
    std::thread arbeiter_;
    std::atomic<bool> stopp_{true};
    Zustand zustand_ = Zustand::Bereit;
    std::int64_t anzahl_ = 0;
    std::atomic<std::int64_t> imLauf_{0};
    QTimer anzeige_;
    QLabel* info_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* anhalten_ = nullptr;
};
