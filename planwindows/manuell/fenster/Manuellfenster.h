#pragma once

#include "Blattdialog.h"
#include "Dokumentfenster.h"
#include "Konfliktkarte.h"
#include "Manuellgitter.h"
#include "Manuelllayout.h"
#include "Manuellmenues.h"
#include "Manuellsitzung.h"
#include "Planraster.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QToolBar;

// "Manuelles Rechnen": walks through a list of courses and places them one after another by double
// click in four panes, the plans of the current course's class, teacher and room, over the conflict
// map of every slot. The window reads the model, asks the session and draws; it refreshes once per
// user action, when the conflict map is computed anew.
class Manuellfenster : public Dokumentfenster {
    Q_OBJECT
public:
    enum Modus { zeigen = 0, setzen = 1, schieben = 2, fixieren = 3, loeschen = 4 };

    // The window needs a first course: an empty list is refused with std::invalid_argument.
    explicit Manuellfenster(const std::vector<Kurs*>& kurse, QWidget* parent = nullptr);

    const Manuellsitzung& sitzung() const { return sitzung_; }
    const Konfliktkarte& karte() const { return karte_; }
    const Planraster* raster(int nr) const { return raster_.at(static_cast<std::size_t>(nr - 1)).get(); }
    Manuellgitter* gitter(int nr) const { return gitter_.at(static_cast<std::size_t>(nr - 1)); }
    int modus() const;
    void setzeModus(int modus);

    // Tests answer the sheets and menus themselves.
    void setzeRueckfrage(Rueckfrage* frage) { frage_ = frage ? frage : &fensterFrage_; }
    using Menuewahl = std::function<int(const std::vector<QString>&, QPoint)>;
    void setzeMenuewahl(Menuewahl wahl) { menuewahl_ = std::move(wahl); }

    // The input the grids forward.
    void doppelklick(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten);
    void kontextmenue(int nr, int tag, int stunde, QPoint global);
    void zieht(int nr, int vonTag, int vonStunde, int ueberTag, int ueberStunde, Qt::KeyboardModifiers tasten);
    void gezogen(int nr, int vonTag, int vonStunde, int nachTag, int nachStunde, Qt::KeyboardModifiers tasten);
    void gedrueckt(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten);
    void waehlePane(int nr);
    // The pane a choice of element replaces.
    int aktuelleNr() const { return aktuelleNr_; }
    QFrame* bereich(int nr) const { return box_.at(static_cast<std::size_t>(nr - 1)); }
    QLabel* titel(int nr) const { return titel_.at(static_cast<std::size_t>(nr - 1)); }

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QWidget* baueBereich(int nr, const Manuellgitter::Masse& masse);
    void baueLeiste();
    void baueKursleiste(QToolBar* leiste);
    Manuellgitter::Masse masse() const;
    // The panes anew around the current course, the map once, and everything drawn.
    void baue();
    void zeige(int nr, Planelement* element);
    void zeichne();
    // The cursor over the panes tells the mode and the keys held.
    void zeigerErneuern(Qt::KeyboardModifiers tasten);
    void markiereUeberall(const std::vector<Setzung*>& setzungen);
    void keineMarken();
    Planstand planstand() const;
    Setzung* gezeigt(int nr, int tag, int stunde) const;
    // The lesson a drag from that slot moves: one of the current course, in move mode, without Control.
    Setzung* ziehbar(int nr, int tag, int stunde, Qt::KeyboardModifiers tasten) const;
    // A menu of the element buttons; `gewaehlt` gets the chosen entry.
    void menue(QWidget* knopf, const std::vector<Manuellpunkt>& punkte,
               const std::function<void(const Manuellpunkt&)>& gewaehlt);
    // The chooser of every room, class or teacher; the choice is shown in the current pane.
    void waehleAusAllen(const std::vector<Element*>& alle);
    int waehle(const std::vector<QString>& titel, const std::vector<bool>& markiert, QPoint wo);

    Manuellsitzung sitzung_;
    Manuellvorgaben vorgaben_;
    Manuelllayout layout_;
    Konfliktkarte karte_;
    std::array<std::unique_ptr<Planraster>, 4> raster_;
    std::array<Manuellgitter*, 4> gitter_{};
    std::array<QFrame*, 4> box_{};
    std::array<QLabel*, 4> titel_{};
    std::array<QButtonGroup*, 4> anzeige_{};
    int aktuelleNr_ = 1;
    QButtonGroup* modi_ = nullptr;
    QPushButton* voriger_ = nullptr;
    QPushButton* naechster_ = nullptr;
    QLabel* kursZeile_ = nullptr;
    Fensterfrage fensterFrage_;
    Rueckfrage* frage_;
    Menuewahl menuewahl_;
};
