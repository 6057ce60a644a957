#pragma once

#include "KuerzelListe.h"

#include <QDialog>
#include <QImage>

#include <optional>

class KuerzelMatrix;
class QVBoxLayout;

// The common frame of the choosers: a grid of cells in the school's abbreviation font, sized to
// the set. Single choice ends with 1 as soon as a cell is clicked; multiple choice ends with 1 on
// "OK" and 0 on "Abbrechen". Escape or closing the window ends either with 0. Run window-modal
// with exec(); on 1 read the choice, on 0 change nothing.
class KuerzelDialog : public QDialog {
    Q_OBJECT
public:
    KuerzelMatrix* matrix() const { return matrix_; }

    // Single choice: the chosen cell, null when none is selected.
    const KuerzelZelle* gewaehlteZelle() const;
    // Single choice: the chosen element; null also for "ohne".
    Element* gewaehltesElement() const;
    bool ohneGewaehlt() const;
    // Multiple choice: the chosen elements, sorted by nr.
    std::vector<Element*> gewaehlteElemente() const;

    static QString infoText();

protected:
    struct Aufbau {
        KuerzelListe::Art art{};
        bool mehrfach = false;
        QString start{};               // the text whose size starts the cell size
        double zugabe = 10;            // added to every title's width
        std::optional<QSizeF> zelle{}; // a fixed cell size instead of a measured one
        QSize rand{40, 40};            // window size = grid size + this
        int minBreite = 0;
    };

    KuerzelDialog(const Schule* schule, std::vector<Element*> menge, const std::vector<Element*>& vorwahl,
                  const KuerzelTitel& titel, const Aufbau& aufbau, QWidget* parent);

    // A picture left of each element's title.
    void setBilder(const std::function<QImage(const Element*)>& bild);

private:
    void knoepfeAnlegen(QVBoxLayout* layout);

    KuerzelMatrix* matrix_ = nullptr;
};

// The abbreviation of an element, the title of the plain choosers.
QString kuerzelTitel(const Element* element);
