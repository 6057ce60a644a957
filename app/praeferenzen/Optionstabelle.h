#pragma once

#include "Einstellungen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

// The preference of an option, by the type its value reads as.
using Optionsschluessel = std::variant<const FlagSchluessel*, const ZahlSchluessel*, const TextSchluessel*,
                                       const DatumSchluessel*, const FarbSchluessel*, const ListenSchluessel*>;

// What a text's control checks before the text is stored: why the text cannot be taken, or an
// empty text for one the preference can take.
using Textpruefung = std::function<QString(const QString&)>;

template <class Wert = void>
class Option;

// One option: the preference that stores it, the label of the control that sets it and what that
// control offers beyond the preference's type (the rows of a number chosen from a list, the check
// of a text). Declared once, as one row of a table, it is all the settings pane needs of a setting.
// An Option<> fills no options value: the program reads its preference where it is used. An
// Option<Wert> of an options value (the school's rules, the choices a window hands to a print or
// an export) also fills a member of the value; reading the value, writing it back, the list of
// preferences it follows and the controls that set it all come from its table, so an option added
// to the table cannot be missing from any of them.
template <>
class Option<void> {
public:
    // The preference must outlive the table, as every declared constant does.
    template <class T>
    Option(const Schluessel<T>& schluessel, QString text, QStringList wahl = {}, Textpruefung pruefung = {})
        : Option(&schluessel, std::move(text), false, std::move(wahl), std::move(pruefung))
    {
    }

    const Praeferenz& praeferenz() const
    {
        return *std::visit([](const Praeferenz* p) { return p; }, schluessel_);
    }
    const Optionsschluessel& schluessel() const { return schluessel_; }
    const QString& text() const { return text_; }
    // The member is on or off, whatever the preference stores: its control is a check box.
    bool schalter() const { return schalter_; }
    // The rows a number is chosen from, row i storing i; empty for a number field.
    const QStringList& wahl() const { return wahl_; }
    const Textpruefung& pruefung() const { return pruefung_; }

protected:
    Option(Optionsschluessel schluessel, QString text, bool schalter, QStringList wahl, Textpruefung pruefung)
        : schluessel_(schluessel)
        , text_(std::move(text))
        , schalter_(schalter)
        , wahl_(std::move(wahl))
        , pruefung_(std::move(pruefung))
    {
    }

private:
    Optionsschluessel schluessel_;
    QString text_;
    bool schalter_;
    QStringList wahl_;
    Textpruefung pruefung_;
};

template <class Wert>
class Option : public Option<> {
public:
    // The member may have another type than the preference where the one converts to the other (a
    // flag kept as a number: any number but 0 is on).
    template <class T, class Feld>
    Option(const Schluessel<T>& schluessel, Feld Wert::*feld, QString text = {}, QStringList wahl = {})
        : Option<>(&schluessel, std::move(text), std::is_same_v<Feld, bool>, std::move(wahl), {})
        , lies_([&schluessel, feld](Wert& wert, const Einstellungen& e) { uebernimm(wert.*feld, e.lies(schluessel)); })
        , schreibe_([&schluessel, feld](const Wert& wert, Einstellungen& e) {
            e.setze(schluessel, static_cast<T>(wert.*feld));
        })
    {
    }

    // Fills the member from the preference. A date or colour the preferences do not hold leaves
    // the value's own.
    void lies(Wert& wert, const Einstellungen& e) const { lies_(wert, e); }
    void schreibe(const Wert& wert, Einstellungen& e) const { schreibe_(wert, e); }

private:
    template <class Feld, class T>
    static void uebernimm(Feld& feld, const T& gelesen)
    {
        if constexpr (requires { gelesen.isValid(); }) {
            if (!gelesen.isValid())
                return;
        }
        feld = static_cast<Feld>(gelesen);
    }

    std::function<void(Wert&, const Einstellungen&)> lies_;
    std::function<void(const Wert&, Einstellungen&)> schreibe_;
};

template <class Wert = void>
using Optionstabelle = std::vector<Option<Wert>>;

namespace optionen {

// The value as the preferences hold it; an option left out of the table keeps what `start` has.
template <class Wert>
Wert lies(const Optionstabelle<Wert>& tabelle, const Einstellungen& e, Wert start = {})
{
    for (const Option<Wert>& option : tabelle)
        option.lies(start, e);
    return start;
}

template <class Wert>
void schreibe(const Optionstabelle<Wert>& tabelle, const Wert& wert, Einstellungen& e)
{
    for (const Option<Wert>& option : tabelle)
        option.schreibe(wert, e);
}

// The preferences the value follows, in the table's order.
template <class Wert>
QList<const Praeferenz*> praeferenzen(const Optionstabelle<Wert>& tabelle)
{
    QList<const Praeferenz*> liste;
    for (const Option<Wert>& option : tabelle)
        liste.append(&option.praeferenz());
    return liste;
}

// The row of a preference, or null where the table has none.
template <class Wert>
const Option<Wert>* zeile(const Optionstabelle<Wert>& tabelle, const Praeferenz& praeferenz)
{
    for (const Option<Wert>& option : tabelle)
        if (&option.praeferenz() == &praeferenz)
            return &option;
    return nullptr;
}

} // namespace optionen
