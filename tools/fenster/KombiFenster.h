#pragma once

#include "Dokumentfenster.h"
#include "KombiGitter.h"
#include "Kombiraster.h"
#include "Zeiger.h"

#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;

class QSpinBox;

// The coupling combinations: couplings arranged in rows meant to run side by side, the teachers
// each row would need twice, the edits by mode, and the solver.
class KombiFenster : public Dokumentfenster {
    Q_OBJECT
public:
    enum Modus { Zeigen, Setzen, Schieben, Fixieren, Loeschen };
    // Asks for one element of the set; null when nothing was chosen.
    using Auswahl = std::function<Element*(const std::vector<Element*>& menge)>;

    explicit KombiFenster(Schule* schule, QWidget* parent = nullptr);
    ~KombiFenster() override;

    const Kombiraster& raster() const { return *raster_; }
    KombiGitter* gitter() const { return gitter_; }
    Modus modus() const;
    void setModus(Modus modus);
    void setAuswahl(Auswahl auswahl) { auswahl_ = std::move(auswahl); }
    // The cursor of each mode over each area.
    static Zeiger zeiger(Modus modus, KombiGitter::Bereich bereich);

    // The gestures of the surface; null menus where none is offered.
    void klick(KombiGitter::Stelle stelle);
    void doppelklick(KombiGitter::Stelle stelle);
    std::unique_ptr<QMenu> menue(KombiGitter::Stelle stelle, bool mitInfo);
    void loese();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fuelle(Kombiraster::Draussen draussen = Kombiraster::Draussen::loeschen);
    void passeGroesseAn();
    QWidget* kopfleiste();
    void hilfeZeigen(QWidget* knopf);
    QImage bild(KombiGitter::Bereich bereich, int zeile, int spalte, QSize groesse) const;
    std::unique_ptr<QMenu> zeigMenue(int zeile, int spalte, bool mitInfo) const;
    std::unique_ptr<QMenu> konfliktMenue(int zeile);
    std::unique_ptr<QMenu> stundenMenue(int zeile);

    std::unique_ptr<Kombiraster> raster_;
    std::vector<bool> spaltenFixiert_;
    Auswahl auswahl_;
    KombiGitter* gitter_ = nullptr;
    QButtonGroup* modi_ = nullptr;
    QSpinBox* zeilen_ = nullptr;
    QSpinBox* spalten_ = nullptr;
    QCheckBox* faecher_ = nullptr;
    // A run of quick size changes is taken once.
    QTimer groessenTakt_;
    // An undo or redo was announced since the last refill.
    bool widerrufen_ = false;
    store::Context::Subscription widerrufe_;
};
