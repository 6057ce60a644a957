#pragma once

#include "Kursbearbeitung.h"
#include "ModelFwd.h"

#include <QTableView>

#include <functional>
#include <memory>

class QMenu;

class Deputatsmodell;
class Kursdialoge;

// The table of the course lists. Three modes: 0 shows (and edits lessons, the numbers and the info
// in place), 1 edits a course's teachers, subject, classes, coupling or rooms by a click in their
// column, 2 drags a course's teachers, classes, rooms or info onto another course. Context menus
// choose the shown teacher, class or room and list the coupled courses; copy and paste take whole
// courses through course references.
class Deputatsansicht : public QTableView {
    Q_OBJECT
public:
    Deputatsansicht(Schule& schule, Kursdialoge& dialoge, QWidget* parent = nullptr);

    void setModell(Deputatsmodell* modell);
    Deputatsmodell* modell() const { return modell_; }
    void setModus(int modus);

    std::vector<Kurs*> gewaehlteKurse() const;
    // Runs a change of the rows (a refresh, a sort) and keeps the selected courses selected, the
    // current course current and the scroll position, wherever the rows went.
    void behalteStelle(const std::function<void()>& aenderung);

    // Copy and paste of whole courses; paste refuses, with a notice, what is not one of this
    // document's references.
    void kopiere();
    // The courses inserted; empty when the clipboard held none of this document's.
    std::vector<Kurs*> fuegeEin();
    bool kannEinfuegen() const;

    // The context menu of a row's column ("Deputat Contextmenu"): teachers, classes or rooms to
    // show, or the coupled courses; null for any other column. Each item carries its element.
    std::unique_ptr<QMenu> kontextMenue(int zeile, int column);

    // A copy by drag, as the drop onto a row performs it (asking on a target with lessons).
    void legeAb(kursbearbeitung::Zugart art, const Kurs& quelle, Kurs& ziel);

signals:
    void kursDoppelklick(Kurs* kurs);
    void auswahlGeaendert();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool bearbeiteSpalte(Kurs& kurs, int spalte);
    Kurs* ablageZiel(const QPoint& pos, const QMimeData* daten) const;
    void setzeCursor();

    Schule& schule_;
    Kursdialoge& dialoge_;
    Deputatsmodell* modell_ = nullptr;
    int modus_ = 0;
    Kurs* schiebKurs_ = nullptr;
    kursbearbeitung::Zugart art_ = kursbearbeitung::Zugart::Keine;
};
