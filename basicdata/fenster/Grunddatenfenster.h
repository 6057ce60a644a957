#pragma once

#include "Dokumentfenster.h"
#include "ModelFwd.h"

#include <QCheckBox>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class Sperrungsmatrix;

// What the basic-data windows of the six kinds share: the title "Grunddaten …", the info text,
// for teachers, classes and rooms the blocking grid of the version being edited, stepping to the
// next or previous element by `nr`, switching to the element's load, plan or table window
// (buttons live only while that window is built), and printing the window as shown. A kind adds
// its own fields into `inhalt()` and refreshes them in `aktualisiereInhalt`.
class Grunddatenfenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit Grunddatenfenster(Element* element, QWidget* parent = nullptr);

    Element* element() const { return element_; }
    // Null for kinds without a blocking grid.
    Sperrungsmatrix* matrix() const { return matrix_; }
    QLineEdit* infoFeld() const { return info_; }

    // A new window of the neighbour in place of this one; with Shift this one stays.
    void schritt(int richtung);
    // Brings the element's other window to the front; without Shift this one closes.
    void wechsle(QWidget* fenster);
    void drucke();
    // The window as shown onto a printer already set up (a PDF file as well).
    void druckeAuf(QPrinter& drucker);

    // The grid box width for the school's days per week, as the grid shows them.
    static int sperrBoxBreite(int tage);
    // The window of an element of a list: Shift its loads, Option (where it has one) its plan,
    // otherwise its basic data; brought to the front.
    static void oeffneAusListe(Element* element, bool mitPlan);

protected:
    QBoxLayout* inhalt() const { return inhalt_; }
    virtual void aktualisiereInhalt(const store::ChangeSet&) {}
    // Runs `aenderung` as one undo step of that name.
    void aendere(const QString& name, const std::function<void()>& aenderung);
    static bool shift();
    // A button for a switch, live only while a window of that identifier is built.
    QPushButton* wechselKnopf(const QString& titel, const QString& kennung);
    // One row per element with its text; a double click opens its window as lists do.
    using Zeilen = std::vector<std::pair<Element*, QString>>;
    QListWidget* elementListe(bool mitPlan);
    static void fuelle(QListWidget* liste, const Zeilen& zeilen);
    static Element* elementIn(const QListWidgetItem* item);
    // Shows an informing menu of course lines at the pointer (no entry acts).
    void zeigeKurse(const QString& titel, const std::vector<QString>& zeilen);
    // A check box for a flag of the element; each change is one undo step of that name.
    template <class T>
    QCheckBox* schalter(const QString& titel, const QString& aktion, bool (T::*lesen)() const,
                        void (T::*setzen)(const bool&))
    {
        auto* box = new QCheckBox(titel, centralWidget());
        T* t = static_cast<T*>(element_);
        box->setChecked((t->*lesen)());
        connect(box, &QCheckBox::toggled, this, [this, t, aktion, lesen, setzen](bool an) {
            if ((t->*lesen)() != an)
                aendere(aktion, [t, setzen, an] { (t->*setzen)(an); });
        });
        return box;
    }
    // A "?" button at the end of the top row that explains the window.
    void hinweis(const QString& text);
    // No print for a coupling.
    void ohneDruck();

private:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void baueRahmen();
    void baueSperrung();
    void passeSperrungAn();
    void infoGeaendert();

    Element* element_;
    QBoxLayout* inhalt_ = nullptr;
    QLineEdit* info_ = nullptr;
    QPushButton* druck_ = nullptr;
    QBoxLayout* knoepfe_ = nullptr;
    Sperrungsmatrix* matrix_ = nullptr;
    QWidget* sperrBox_ = nullptr;
};
