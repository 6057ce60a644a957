#pragma once

#include "ModelFwd.h"

#include <QMainWindow>

#include <array>

class Dokument;
class Dokumentverwaltung;
class Menues;
class QComboBox;
class QLabel;
class QPushButton;

// The main window of a document: the element buttons with the number of elements of each kind,
// the choice of the plan version being edited and of the kind of window the buttons open, and
// the info sheet. Tinted red while changes apply to every plan version.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    Hauptfenster(Dokument& dokument, Dokumentverwaltung& verwaltung);

    // The set-up after the window is shown: the school, the load pass under the loading sheet,
    // the one-time notices and, a moment later, the windows open at the last quit.
    void richteEin();
    void titelSetzen();
    // Closing that the document's owner has already decided; no question follows.
    void schliesseOhneFrage();

    Schule* schule() const;
    Menues* menues() const { return menues_; }
    // Element kind 1 to 6.
    QPushButton* knopf(int art) const { return knoepfe_.at(static_cast<std::size_t>(art - 1)); }
    QLabel* anzahl(int art) const { return anzahlen_.at(static_cast<std::size_t>(art - 1)); }
    QComboBox* versionWahl() const { return versionWahl_; }
    QComboBox* artWahl() const { return artWahl_; }

    static constexpr int elementArten = 6;

public slots:
    // Also called by the settings window when the user switches "aktionenGleichzeitig".
    void gleichzeitigWechsel();
    void artWechsel();
    void versionsWechsel(int version);
    void elementAction(int art);
    void infoAction();
    void restoreFenster();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void aktualisiere();
    void zeigeSicherungshinweis();
    void zeigeAutosaveFehler(const QString& meldung);

    Dokument& dokument_;
    Dokumentverwaltung& verwaltung_;
    Menues* menues_ = nullptr;
    std::array<QPushButton*, elementArten> knoepfe_{};
    std::array<QLabel*, elementArten> anzahlen_{};
    QComboBox* versionWahl_ = nullptr;
    QComboBox* artWahl_ = nullptr;
    bool ohneFrage_ = false;
};
