#pragma once

#include <QDialog>
#include <QPageLayout>

#include <algorithm>
#include <memory>
#include <vector>

class Druck;
class QLabel;
class QPrinter;
class QScrollArea;
class QVBoxLayout;

// The preview of one print on the shared printer's pages, one under another. A page is drawn
// only when it comes into view, so the first shows at once however many follow; the planner
// zooms, sees which page he is at, and prints from here.
class Druckvorschau : public QDialog {
    Q_OBJECT
public:
    Druckvorschau(std::unique_ptr<Druck> druck, QPrinter& drucker, QWidget* parent = nullptr);
    ~Druckvorschau() override;

    int seiten() const;
    // How many of the pages were drawn so far.
    int gezeichnet() const { return static_cast<int>(std::count(gezeichnet_.begin(), gezeichnet_.end(), true)); }

    // The print dialog of the shared printer, then the print; told when it could not begin.
    static void drucke(QWidget* eltern, Druck& druck, QPrinter& drucker);

private:
    class Seite;
    void zoome(double faktor);
    void zeigeStand();

    std::unique_ptr<Druck> druck_;
    QPrinter& drucker_;
    // The printer's page, asked once: the printer may ask its driver each time.
    QPageLayout seite_;
    QScrollArea* flaeche_;
    QVBoxLayout* spalte_;
    QLabel* stand_;
    double zoom_ = 1;
    std::vector<bool> gezeichnet_;
};
