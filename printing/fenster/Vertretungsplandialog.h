#pragma once

#include "Druckdialog.h"

#include <QDate>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TavoPicker;
class VBemAllg;

// The daily substitution plan: the day (confirmed before anything goes out), its general remark
// (school data, each change one undo step), the four configurations to print with their settings
// sheets, and print, preview, PDF, HTML (exactly one configuration chosen) and mail to the
// substitute teachers.
class Vertretungsplandialog : public Druckdialog {
    Q_OBJECT
public:
    Vertretungsplandialog(Schule* schule, const QDate& datum, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override;

    QDate datum() const { return datum_; }
    bool datumOk() const { return datumOk_; }
    void setzeDatum(const QDate& datum);
    void datumOkAction();
    // Takes the remark field's text into the day's remark record.
    void bemerkungAktion();
    TavoPicker* datePicker() const { return picker_; }
    QLineEdit* bemerkungsFeld() const { return bemerkung_; }
    QCheckBox* wahlFeld(int nr) const { return wahl_[static_cast<std::size_t>(nr - 1)]; }
    QPushButton* htmlButton() const { return html_; }
    QPushButton* eMailButton() const { return mail_; }
    QPushButton* datumOkButton() const { return datumOkKnopf_; }
    // The configuration the HTML export uses: the highest chosen (0 before any was chosen).
    int aktiver() const { return aktiver_; }

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void datePickerAction();
    void druckWahlAction();
    void aendernAction(int nr);
    void holeAllgBemerkung();
    VBemAllg* allgBemerkung() const;
    void htmlAction();
    void eMailAction();

    QDate datum_;
    bool datumOk_ = false;
    int aktiver_ = 0;
    TavoPicker* picker_ = nullptr;
    QPushButton* datumOkKnopf_ = nullptr;
    QLineEdit* bemerkung_ = nullptr;
    std::array<QCheckBox*, 4> wahl_{};
    QPushButton* html_ = nullptr;
    QPushButton* mail_ = nullptr;
};
