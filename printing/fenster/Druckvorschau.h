#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPageLayout>

#include <algorithm>
#include <memory>
#include <vector>

class Druck;
class QActionGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QWidget;

// The preview of one print on the shared printer's pages. A page is drawn only when it comes into
// view, so the first shows at once however many follow. The planner turns the page (portrait or
// landscape, or the whole page set-up) and sees the pages redrawn at once, zooms or fits the page
// to the width or whole into view, keeping the page he is at, steps through the pages, shows them
// one under another, facing or all at once, and prints from here.
class Druckvorschau : public QDialog {
    Q_OBJECT
public:
    // How the zoom follows the window's size.
    enum class Anpassung { frei, breite, seite };
    // One page under another, two facing, or every page at once in rows.
    enum class Ansicht { einzeln, gegenueber, alle };

    Druckvorschau(std::unique_ptr<Druck> druck, QPrinter& drucker, QWidget* parent = nullptr);
    ~Druckvorschau() override;

    int seiten() const;
    // How many of the pages were drawn so far.
    int gezeichnet() const { return static_cast<int>(std::count(gezeichnet_.begin(), gezeichnet_.end(), true)); }
    // The page the planner is at: the one most in view, or the one he went to.
    int aktuelleSeite() const { return aktuelle_; }
    // Page `nummer` (from 1) as it stands in the preview.
    QWidget* seite(int nummer) const;
    double zoom() const { return zoom_; }
    Ansicht ansicht() const { return ansicht_; }

    // The print dialog of the shared printer, then the print; told when it could not be printed.
    static void drucke(QWidget* eltern, Druck& druck, QPrinter& drucker);

public slots:
    void zeigeSeite(int nummer);
    void setzeZoom(double zoom);
    void zoome(double faktor);
    void passeAn(Anpassung anpassung);
    void setzeAnsicht(Ansicht ansicht);
    void setzeAusrichtung(QPageLayout::Orientation ausrichtung);
    // The printer's page set-up changed (its dialog, or the print dialog): the pages are planned
    // and drawn anew for it.
    void seiteGeaendert();
    void richteSeiteEin();
    // The print dialog, then the print.
    void drucken();
    // The print onto the printer as it is set, the preview following its page.
    void druckeJetzt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Seite;
    void baueLeisten();
    void baueZoomfeld();
    void baueBlaettern(QToolBar* leiste);
    void baueSeiten();
    void ordneSeiten();
    int spalten() const;
    bool zeichnetSchonLange();
    double stellung() const;
    void wendeZoomAn(double zoom);
    double passenderZoom() const;
    void scrolleZu(int nummer, double anteil);
    void folgeDemBlick();
    void zeigeStand();
    static bool waehleDrucker(QWidget* eltern, QPrinter& drucker);
    static void druckeAus(QWidget* eltern, Druck& druck, QPrinter& drucker);

    std::unique_ptr<Druck> druck_;
    QPrinter& drucker_;
    // The printer's page, asked once: the printer may ask its driver each time.
    QPageLayout seite_;
    QScrollArea* flaeche_;
    QWidget* seitenfeld_;
    QGridLayout* raster_ = nullptr;
    std::vector<Seite*> seiten_;
    QSpinBox* nummer_;
    QLabel* von_;
    QComboBox* zoomfeld_;
    QActionGroup* ausrichtung_ = nullptr;
    QActionGroup* anpassung_ = nullptr;
    double zoom_ = 1;
    Anpassung art_ = Anpassung::frei;
    Ansicht ansicht_ = Ansicht::einzeln;
    int aktuelle_ = 1;
    // Set while the preview scrolls itself: the page it went to stays the current one.
    bool scrolltSelbst_ = false;
    std::vector<bool> gezeichnet_;
    // The time the pages drawn in this turn of the event loop took so far.
    QElapsedTimer zeichenzeit_;
    bool zeichnetInDieserRunde_ = false;
};
