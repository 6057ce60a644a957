#pragma once

#include "KuerzelListe.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

// The grid of a chooser: one cell per element (and "ohne"), all of one size. With single choice a
// click selects its cell alone and reports the choice; with multiple choice a click toggles it.
// Cells without an element are neither drawn nor selectable.
class KuerzelMatrix : public QWidget {
    Q_OBJECT
public:
    KuerzelMatrix(KuerzelListe liste, bool mehrfach, QSizeF zelle, const QFont& schrift, QWidget* parent = nullptr);

    const KuerzelListe& liste() const { return liste_; }
    QSize sizeHint() const override;
    QRect zellRechteck(int zeile, int spalte) const;

    // Pictures drawn left of the titles, one per cell of liste().zellen().
    void setBilder(std::vector<QImage> bilder);

    const KuerzelZelle* zelleBei(const QPoint& punkt) const;
    // The selected cells in the order of the list.
    std::vector<const KuerzelZelle*> ausgewaehlt() const;
    void waehleNichts();

signals:
    void gewaehlt(const KuerzelZelle* zelle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::size_t platz(const KuerzelZelle* zelle) const { return static_cast<std::size_t>(zelle - liste_.zellen().data()); }

    KuerzelListe liste_;
    bool mehrfach_;
    QSize zelle_;
    std::vector<bool> auswahl_;
    std::vector<QImage> bilder_;
};
