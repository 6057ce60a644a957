#pragma once

#include "Context.h"
#include "ModelFwd.h"
#include "SperrButtonCell.h"
#include "SperrMatrixLogik.h"

#include <QWidget>

#include <array>

// The blocking matrix: one blocking grid as 16 rows of periods by 7 columns of days. A drag
// that begins on a free cell blocks the free cells it covers, one that begins on a blocked cell
// frees them; cells with a lesson never change. Bound to a grid (setSperrung) every drag is one
// undoable action named after the grid's owner, into every grid of the owner while the preference
// `aktionenGleichzeitig` is on. Without a grid it edits its own values (setWerte). A secondary
// click lists the courses at a cell when the owner is a teacher, class, room or course.
class Sperrungsmatrix : public QWidget {
    Q_OBJECT
public:
    explicit Sperrungsmatrix(QWidget* parent = nullptr);

    // The grid shown and edited; its owner becomes the matrix's owner. Null unbinds.
    void setSperrung(Sperrung* sperrung);
    Sperrung* sperrung() const { return sperrung_; }
    // The element or course whose courses the context menu offers; null offers none.
    void setBesitzer(store::Record* besitzer) { besitzer_ = besitzer; }
    store::Record* besitzer() const { return besitzer_; }
    // The undo name of an edit; by default the one of the grid's owner.
    void setAktionsName(const QString& name) { aktionsName_ = name; }
    // A matrix that only shows (the compression window) selects nothing and writes nothing.
    void setBearbeitbar(bool bearbeitbar) { bearbeitbar_ = bearbeitbar; }
    // Only the first `tage` days are shown (5, 6 or 7).
    void setSichtbareTage(int tage);

    // Without a grid: the values shown and edited.
    void setWerte(const std::array<int, SperrMatrixLogik::zellen>& werte);
    int wert(int index) const { return zellen_[static_cast<std::size_t>(index)].sperrWert(); }
    std::array<int, SperrMatrixLogik::zellen> werte() const;

    const SperrMatrixLogik& logik() const { return logik_; }
    const SperrMatrixLogik::Geometrie& geometrie() const { return geometrie_; }
    // Reads the grid's values again and redraws, after a change of lessons, colours or options.
    void aktualisiere();

    QSize sizeHint() const override { return geometrie_.groesse(); }

signals:
    // A drag changed the values.
    void sperrungsAenderung();
    // A course other than the owner was chosen from the context menu; its course window opens
    // with the owner as its element.
    void kursGewaehlt(Kurs* kurs, store::Record* besitzer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor kursFarbe(int index) const;

    Sperrung* sperrung_ = nullptr;
    store::Record* besitzer_ = nullptr;
    QString aktionsName_;
    bool bearbeitbar_ = true;
    SperrMatrixLogik logik_;
    SperrMatrixLogik::Geometrie geometrie_;
    std::array<SperrButtonCell, SperrMatrixLogik::zellen> zellen_{};
    store::Context::Subscription abo_;
};
