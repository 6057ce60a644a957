#pragma once

#include "Dokumentfenster.h"
#include "Druckgrundlage.h"
#include "Druckoptionen.h"
#include "Planbereich.h"
#include "Textmass.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Druck;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class Druckliste;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The frame of every print dialog: the title "<print> drucken    [document]", the elements to
// print with the chooser, the days and periods, option boxes and the remark bound to their
// preferences, the print font (an undoable change of the school), the page setup of the one
// shared printer, and print, preview and PDF, all three from one snapshot made at the click.
//
// A dialog declares itself in its constructor: `elementListe` (or a list of its own), `zeitbereich`
// for timetables, `optionsfelder` with its options' table (`option` for a box outside one), `exklusiv`
// for the three boxes of a coupling shown instead of a teacher or class; and answers
// `erstelleDruck`, reading its options value from the same table.
class Druckdialog : public Dokumentfenster {
    Q_OBJECT
public:
    Druckdialog(Schule* schule, const QString& titel, QWidget* parent = nullptr);
    // A print whose options are kept under the group its row names.
    Druckdialog(Schule* schule, const QString& titel, Druckoptionen optionen, QWidget* parent = nullptr);
    ~Druckdialog() override;

    // The snapshot of what the print shows, taken now.
    virtual std::unique_ptr<Druck> erstelleDruck() = 0;

    const std::vector<Element*>& elemente() const { return elemente_; }
    void setzeElemente(std::vector<Element*> elemente);
    // Days and periods, 1-based and in order.
    Planbereich bereich() const;
    void setzeBereich(const Planbereich& bereich);
    // Whether print, preview and PDF are offered; by default when elements are chosen.
    virtual bool druckbar() const;
    // Writes the snapshot's print as PDF; false with the reason told when the file was not written.
    bool sichereAlsPdf(const QString& pfad);
    Druckgrundlage grundlage() const;
    // How the print font measures text, for the snapshot's column widths.
    Schriftmass textmass() const;
    // Whether the row of the element prints grey (unchanged since the date of the changed-plans choice).
    bool ausgegraut(const Element* element) const;
    QCheckBox* optionsFeld(const FlagSchluessel& schluessel) const;
    QPushButton* auswahlKnopf() const { return auswahl_; }
    // The kind a dialog that offers several prints, as a click on its row would choose it.
    virtual void waehleArt(int art);

protected:
    // The group the print's row keeps its options under; only for a dialog made with one.
    const Druckoptionen& druckoptionen() const { return *druckoptionen_; }
    // The list of the dialog's kind, offered all of them, starting with `start`.
    void elementListe(int art, std::vector<Element*> start);
    // Another kind for the list, with its elements; the chooser offers that kind from now on.
    void wechsleArt(int art, std::vector<Element*> elemente);
    // The rows of the kinds a dialog offers (kind and title), each click handed to `waehleArt`;
    // further own controls go into the returned box's layout.
    QVBoxLayout* artenWahl(const QString& titel, const std::vector<std::pair<int, QString>>& arten);
    // Checks the kind's row.
    void zeigeArt(int art);
    void zeitbereich();
    QCheckBox* option(const QString& titel, const FlagSchluessel& schluessel);
    // A box for each row of the table, in its order, and the remark line where the print has one.
    template <typename Wert>
    void optionsfelder(const Optionstabelle<Wert>& tabelle)
    {
        for (const Option<Wert>& o : tabelle)
            optionsfeld(o.text(), o.schluessel());
        if constexpr (requires(Wert w) { w.bemerkung; })
            bemerkung(druckoptionen().schluessel(praef::druck::bemerkung));
    }
    // The chosen elements that have a plan, in the list's order.
    std::vector<Planelement*> plaene() const;
    // Coupling instead of the first kind, or the coupling field, brings the first kind with it;
    // the first kind off takes both along.
    void exklusiv(praef::druck::Option<bool> erstes, praef::druck::Option<bool> ko,
                  praef::druck::Option<bool> koStatt);
    // A row of own controls above the options.
    QVBoxLayout* eigenerBereich() const { return eigen_; }
    // The list widget and its kind, for dialogs with a list of their own.
    Druckliste* liste() const { return liste_; }
    // The column under the list, for the list's own buttons.
    QVBoxLayout* listenSpalte() const { return links_; }
    void listeZeigen();
    void druckEnable();
    // After the chosen elements changed.
    virtual void elementeGeaendert() {}
    // For a print of no element list: the list column goes.
    void ohneElementliste();
    // The information button beside the print font, with what the print's options do.
    void info(const QString& text);

    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    // A print's options are boxes.
    void optionsfeld(const QString& titel, const Optionsschluessel& schluessel);
    void bemerkung(const TextSchluessel& schluessel);
    // The all-plans box with the date of the changed plans.
    void allePlaene(const QString& titel, const FlagSchluessel& allePlaeneSchluessel,
                    const DatumSchluessel& abDatumSchluessel);
    void waehle();
    void schriftAendern();
    void seiteEinrichten();
    bool stundenDahinterBestaetigt();
    void drucken();
    void vorschau();
    void pdf();
    void allePlaeneGeklickt(bool an);
    void faerbeAllePlaene();
    void schriftZeigen();
    void sichereBemerkungen();

    int art_ = 0;
    std::vector<Element*> elemente_;
    Druckliste* liste_ = nullptr;
    QPushButton* auswahl_ = nullptr;
    QButtonGroup* arten_ = nullptr;
    QVBoxLayout* links_ = nullptr;
    QVBoxLayout* eigen_ = nullptr;
    QGridLayout* optionen_ = nullptr;
    int optionenZahl_ = 0;
    QVBoxLayout* rechts_ = nullptr;
    QComboBox* vonTag_ = nullptr;
    QComboBox* bisTag_ = nullptr;
    QSpinBox* vonStunde_ = nullptr;
    QSpinBox* bisStunde_ = nullptr;
    QLabel* schrift_ = nullptr;
    QHBoxLayout* schriftZeile_ = nullptr;
    QCheckBox* allePlaene_ = nullptr;
    FlagSchluessel allePlaeneSchluessel_;
    DatumSchluessel abDatumSchluessel_;
    std::vector<std::pair<QLineEdit*, TextSchluessel>> bemerkungen_;
    std::vector<QPushButton*> druckKnoepfe_;
    std::optional<Druckoptionen> druckoptionen_;
};
