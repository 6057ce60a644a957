#pragma once

#include "Context.h"
#include "ModelFwd.h"
#include "Zelle.h"

#include <array>
#include <atomic>
#include <optional>
#include <vector>

// Compression of the class plans of the plan version being edited: lessons of a class move into
// its gaps in chains of up to ten moves; a chain stays when it lowers the class's gap count and is
// taken back otherwise. One job takes every class once, from the start class on in nr order. The
// search is kept on an explicit stack, so the job advances one source cell per step and a window
// drives it from its event loop; every move of one job is one undo step.
class Komprimierung {
public:
    struct Optionen {
        bool mitBruecken = false; // a lesson may go to a day on which its course already has one
        bool zerreissen = false;  // a lesson of a block may move
    };

    static constexpr int maxTiefe = 10;
    static constexpr int maxVersuche = 200;

    Komprimierung(Schule* schule, Klasse* startKlasse, Optionen optionen);
    ~Komprimierung();
    Komprimierung(const Komprimierung&) = delete;
    Komprimierung& operator=(const Komprimierung&) = delete;

    // One source cell of the search; false once every class had its turn or the job was stopped.
    bool schritt();
    // Safe from any thread; read between steps.
    void anhalten() { abbruch_ = true; }
    void naechsteKlasse() { weiter_ = true; }

    Klasse* klasse() const { return klasse_; }
    int hohlstunden() const { return besteHohlstunden_; }
    int tiefe() const { return static_cast<int>(stapel_.size()); }
    int versuche() const { return versuche_; }
    int besucht() const { return besucht_; }
    int besuchbar() const { return besuchbar_; }

    // Free periods before a day's last lesson; blocked cells are no gaps. `spaeteste` receives the
    // latest lesson period of all days.
    static int hohlstunden(const std::array<int, zelle::anzahl>& werte, int* spaeteste = nullptr);

private:
    struct Ebene {
        int tag;
        int stunde;
        std::size_t quelle = 0;       // next source cell in search order
        Setzung* verschoben = nullptr; // moved on, its sub-search still running
        int vonTag = 0;
        int vonStunde = 0;
    };

    void beginneKlasse();
    bool naechsteLuecke();
    void sucheAb(int tag, int stunde);
    void schrittImStapel();
    void nachQuelle();
    void kindFertig();
    Setzung* schiebbar(int vonTag, int vonStunde, int zuTag, int zuStunde) const;
    void bewege(Setzung* setzung, int tag, int stunde);
    void behalteKette();
    int aktuelleHohlstunden();
    bool& kandidat(int tag, int stunde) { return kandidaten_[static_cast<std::size_t>(zelle::index(tag, stunde))]; }

    Schule* schule_;
    Optionen optionen_;
    std::optional<store::Context::Action> aktion_;
    std::atomic<bool> abbruch_{false};
    std::atomic<bool> weiter_{false};
    std::vector<Klasse*> klassen_;
    std::size_t start_ = 0;
    std::size_t aktuell_ = 0;
    Klasse* klasse_ = nullptr;
    int tage_ = 5;
    std::vector<std::pair<int, int>> quellen_; // period 16 down to 1, day 1 up within a period
    std::array<bool, zelle::anzahl> kandidaten_{};
    std::vector<Ebene> stapel_;
    bool erfolgreich_ = false;
    int besteHohlstunden_ = 0;
    int spaeteste_ = 0;
    int versuche_ = 0;
    int lueckeTag_ = 1;
    int lueckeStunde_ = 0;
    bool tagBegonnen_ = false;
    int besucht_ = 0;
    int besuchbar_ = 0;
};
