/*
 * Builds controls that read a preference when created, show it again when it changes and write it
 * when the user edits them. Showing runs with the control's signals blocked, or on a signal that
 * only clicks send, so a displayed value is not taken for an edit. Edits pass through a comparison
 * with the stored value before they are written and saved, which spares a save when nothing
 * changed. The two date ranges write both days first and then save once.
 */
#include "Praeferenzbindung.h"

#include "Kalender.h"
#include "Regelwerte.h"
#include "TavoPicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <numeric>
#include <memory>

namespace praeferenzbindung {

// The new value is already set when this runs, so a failure leaves it in memory and only the
// return value and the message tell of it. The window is the parent of the message box, which
// blocks until it is closed.
bool sichere(QWidget* fenster)
{
    if (Einstellungen::instanz().sichern())
        return true;
    QMessageBox::warning(fenster, QStringLiteral("Einstellung nicht gesichert"),
                         QStringLiteral("Die Einstellungen konnten nicht gesichert werden. Die Änderung gilt nur "
                                        "bis zum Ende des Programms."));
    return false;
}

namespace {

// Shows the stored value now and after every change made elsewhere, without the control writing it
// back; answers the showing, for a control that must show the stored value again itself. The
// preference is held as a copy, so the control may outlive whatever declared it.
template <class Feld, class Zeige>
auto zeigeStets(Feld* feld, const Praeferenz& p, Zeige zeige)
{
    // Captures the control and the showing function by value, since the observer runs long after
    // this call has returned.
    const auto lies = [feld, zeige] {
        // Without the block, a value the control clamps or replaces, such as 250 in a field that
        // ends at 99, would be written back as though the user had entered it.
        const QSignalBlocker sperre(feld);
        zeige(feld);
    };
    lies();
    // The first showing comes before callers connect their change signal, and the observer is
    // registered with the control itself as its owner.
    Einstellungen::instanz().beobachte(feld, p, lies);
    return lies;
}

// Writes a value the control took, unless the preference holds it already.
template <typename T>
void nimm(QWidget* feld, const Schluessel<T>& p, const T& wert)
{
    // The comparison also stops a change made elsewhere from being saved a second time by the
    // control that shows it.
    if (Einstellungen::instanz().lies(p) != wert)
        schreibe(feld->window(), p, wert);
}

void zeigeDatum(TavoPicker* picker, const DatumSchluessel& p)
{
    // An invalid date stands for no stored day. Today is then only displayed: callers block the
    // picker's signals, so it is not stored until a day is written.
    const QDate gespeichert = Einstellungen::instanz().lies(p);
    picker->setDate(gespeichert.isValid() ? gespeichert : Kalender::heute());
}

TavoPicker* zeigeDatumStets(QWidget* eltern, const DatumSchluessel& p)
{
    auto* picker = new TavoPicker(eltern);
    zeigeStets(picker, p, [p](TavoPicker* f) { zeigeDatum(f, p); });
    return picker;
}

// A check box over a number that `istAn` reads as on or off: turned on it stores `an`, turned off 0.
template <class IstAn>
QCheckBox* zahlAlsBox(QWidget* eltern, const ZahlSchluessel& p, const QString& text, int an, IstAn istAn)
{
    // With `an` = 5 and a test for equality, a stored 3 shows as off and ticking the box stores 5.
    // With a test for non-zero, the same 3 shows as on and is not replaced by 1 merely because the
    // box displays it.
    auto* box = new QCheckBox(text, eltern);
    zeigeStets(box, p, [p, istAn](QCheckBox* b) { b->setChecked(istAn(Einstellungen::instanz().lies(p))); });
    QObject::connect(box, &QCheckBox::toggled, box, [box, p, an, istAn](bool ein) {
        // A number the box already reads as it now stands is kept.
        if (istAn(Einstellungen::instanz().lies(p)) != ein)
            schreibe(box->window(), p, ein ? an : 0);
    });
    return box;
}

// Writes the days the pickers show; false when the preferences hold them already.
bool setzeBeide(const Zeitraum& z, const DatumSchluessel& von, const DatumSchluessel& bis)
{
    // Compares both days before writing either, so the caller saves once for a pair and not at all
    // when neither moved. Setting the first day can already notify observers while the second
    // still holds its old value.
    Einstellungen& e = Einstellungen::instanz();
    if (e.lies(von) == z.von->date() && e.lies(bis) == z.bis->date())
        return false;
    e.setze(von, z.von->date());
    e.setze(bis, z.bis->date());
    return true;
}

// One day moves freely within the years a plan covers; a range keeps each day on its side of the other.
void grenzen(const Zeitraum& z, bool einTag)
{
    // Setting a limit can move a picker's date into the new range; the blocks keep such a shift
    // from being handled as an edit. The limits come from the dates shown at this moment, so call
    // this after both pickers have their final dates.
    const QSignalBlocker a(z.von);
    const QSignalBlocker b(z.bis);
    z.von->setMaximumDate(einTag ? QDate(2099, 12, 31) : z.bis->date());
    z.bis->setMinimumDate(einTag ? QDate(2013, 1, 1) : z.von->date());
}

} // namespace

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& p)
{
    // A declared range of 1 to 100000 gives a field from 1 to 99999, and a preference without a
    // range gives 0 to 99999.
    return zahl(eltern, p, p.hatBereich() ? p.min : 0, p.hatBereich() && p.max < 100000 ? p.max : 99999);
}

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& p, int min, int max)
{
    auto* feld = new QSpinBox(eltern);
    // The range must be set before the value is shown, because a spin box clamps to its current
    // range, which is 0 to 99 by default.
    feld->setRange(min, max);
    zeigeStets(feld, p, [p](QSpinBox* f) { f->setValue(Einstellungen::instanz().lies(p)); });
    // The preference is written once the number is entered, not once per digit.
    feld->setKeyboardTracking(false);
    QObject::connect(feld, &QSpinBox::valueChanged, feld, [feld, p](int wert) { nimm(feld, p, wert); });
    return feld;
}

QCheckBox* flag(QWidget* eltern, const FlagSchluessel& p, const QString& text)
{
    auto* box = new QCheckBox(text, eltern);
    zeigeStets(box, p, [p](QCheckBox* b) { b->setChecked(Einstellungen::instanz().lies(p)); });
    QObject::connect(box, &QCheckBox::toggled, box, [box, p](bool an) { nimm(box, p, an); });
    return box;
}

QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& p, const QString& text)
{
    // Turning the box on stores 1, but the test accepts any non-zero number as on.
    return zahlAlsBox(eltern, p, text, 1, [](int wert) { return wert != 0; });
}

QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& p, const QString& text, int an)
{
    return zahlAlsBox(eltern, p, text, an, [an](int wert) { return wert == an; });
}

QWidget* steuerelement(QWidget* eltern, const Option<>& option)
{
    // The key's type picks the control. For a number the order matters: a switch is tested first,
    // then a list of rows, and a plain number field is what remains.
    const Optionsschluessel& schluessel = option.schluessel();
    if (const auto* f = std::get_if<const FlagSchluessel*>(&schluessel))
        return flag(eltern, **f, option.text());
    if (const auto* z = std::get_if<const ZahlSchluessel*>(&schluessel)) {
        if (option.schalter())
            return zahlAlsFlag(eltern, **z, option.text());
        // The cast gives both branches the common type QWidget*, as a spin box and a combo box
        // pointer do not convert to each other.
        return option.wahl().isEmpty() ? static_cast<QWidget*>(zahl(eltern, **z)) : wahl(eltern, **z, option.wahl());
    }
    if (const auto* t = std::get_if<const TextSchluessel*>(&schluessel))
        return text(eltern, **t, option.pruefung());
    return nullptr;
}

QWidget* regel(QWidget* eltern, const Praeferenz& praeferenz)
{
    // The rule table is searched first, so a preference listed in both tables gets its control
    // from there. One found in neither gives null.
    if (const auto* zeile = optionen::zeile(Regelwerte::tabelle(), praeferenz))
        return steuerelement(eltern, *zeile);
    const auto* zeile = optionen::zeile(Regelwerte::kurstabelle(), praeferenz);
    return zeile ? steuerelement(eltern, *zeile) : nullptr;
}

QComboBox* wahl(QWidget* eltern, const ZahlSchluessel& p, const QStringList& zeilen)
{
    auto* feld = new QComboBox(eltern);
    // The rows must exist before the first showing, which uses their count to choose the index.
    // They are also added before the signal is connected, so the automatic selection of the first
    // row is not written.
    feld->addItems(zeilen);
    zeigeStets(feld, p, [p](QComboBox* f) { f->setCurrentIndex(gewaehlteZeile(p, f->count())); });
    QObject::connect(feld, &QComboBox::currentIndexChanged, feld, [feld, p](int nr) { nimm(feld, p, nr); });
    return feld;
}

int gewaehlteZeile(const ZahlSchluessel& p, int anzahl)
{
    const int gespeichert = Einstellungen::instanz().lies(p);
    // With 4 rows a stored 2 gives row 2, while 7 or -1 gives row 3. With no rows the result is 0
    // instead of -1.
    return gespeichert >= 0 && gespeichert < anzahl ? gespeichert : std::max(anzahl - 1, 0);
}

QButtonGroup* knoepfe(QWidget* eltern, const ZahlSchluessel& p, const QStringList& titel)
{
    std::vector<int> werte(static_cast<std::size_t>(titel.size()));
    // Fills the numbers 0, 1, 2 and so on, so that each button's number equals its position.
    std::iota(werte.begin(), werte.end(), 0);
    return knoepfe(eltern, p, titel, werte);
}

// Needs at least one title and exactly one number per title. The button's id is its index in
// `werte`, which is what links a click to the number stored.
QButtonGroup* knoepfe(QWidget* eltern, const ZahlSchluessel& p, const QStringList& titel, const std::vector<int>& werte)
{
    auto* gruppe = new QButtonGroup(eltern);
    for (int i = 0; i < titel.size(); ++i)
        gruppe->addButton(new QRadioButton(titel[i], eltern), i);
    // Only a click sends idClicked: showing a row writes nothing back.
    const auto zeige = [gruppe, p, werte] {
        // With the numbers 0, 5 and 10, a stored 7 selects the button for 10. A stored 12 finds no
        // match, and the minimum turns the end position 3 into the last index, 2.
        const int gespeichert = Einstellungen::instanz().lies(p);
        const auto erster = std::find_if(werte.begin(), werte.end(), [gespeichert](int w) { return gespeichert <= w; });
        const auto zeile = std::min(erster - werte.begin(), static_cast<std::ptrdiff_t>(werte.size()) - 1);
        gruppe->button(static_cast<int>(zeile))->setChecked(true);
    };
    zeige();
    // The group is the observer's owner here, since the showing concerns all of its buttons and
    // not a single control.
    Einstellungen::instanz().beobachte(gruppe, p, zeige);
    QObject::connect(gruppe, &QButtonGroup::idClicked, gruppe,
                     [eltern, p, werte](int nr) { nimm(eltern, p, werte[static_cast<std::size_t>(nr)]); });
    return gruppe;
}

QComboBox* wahl(QWidget* eltern, const FlagSchluessel& p, const QString& an, const QString& aus)
{
    auto* feld = new QComboBox(eltern);
    feld->addItems({an, aus});
    // Row 0 stands for true, matching the `nr == 0` test that turns the chosen row back into a
    // flag.
    zeigeStets(feld, p, [p](QComboBox* f) { f->setCurrentIndex(Einstellungen::instanz().lies(p) ? 0 : 1); });
    QObject::connect(feld, &QComboBox::currentIndexChanged, feld, [feld, p](int nr) { nimm(feld, p, nr == 0); });
    return feld;
}

TavoPicker* datum(QWidget* eltern, const DatumSchluessel& p)
{
    auto* picker = zeigeDatumStets(eltern, p);
    QObject::connect(picker, &QDateEdit::dateChanged, picker, [picker, p](const QDate& tag) { nimm(picker, p, tag); });
    return picker;
}

Zeitraum zeitraum(QWidget* eltern, const DatumSchluessel& von, const DatumSchluessel& bis)
{
    // Each picker follows its own preference, so a day changed elsewhere is shown without touching
    // the other picker.
    const Zeitraum z{zeigeDatumStets(eltern, von), zeigeDatumStets(eltern, bis)};
    const auto nimmBeide = [z, von, bis](TavoPicker* geaendert) {
        // With a range from the 10th to the 12th, moving the first day to the 15th sets the last
        // to the 15th too. Moving the last day to the 8th takes the first to the 8th.
        if (z.von->date() > z.bis->date()) {
            TavoPicker* anderer = geaendert == z.von ? z.bis : z.von;
            // The other picker is moved silently, otherwise its own signal would run this handler
            // again for the same edit.
            const QSignalBlocker sperre(anderer);
            anderer->setDate(geaendert->date());
        }
        if (setzeBeide(z, von, bis))
            sichere(geaendert->window());
    };
    for (TavoPicker* picker : {z.von, z.bis})
        QObject::connect(picker, &QDateEdit::dateChanged, picker, [picker, nimmBeide] { nimmBeide(picker); });
    return z;
}

Zeitraum tagOderZeitraum(QWidget* eltern, const DatumSchluessel& von, const DatumSchluessel& bis,
                         const ZahlSchluessel& einTag)
{
    // These pickers are not bound singly, because their limits depend on each other and both days
    // have to be shown in one step.
    const Zeitraum z{new TavoPicker(eltern), new TavoPicker(eltern)};
    // Reads the mode afresh at each call, so the handlers follow a switch made while the controls
    // are open.
    const auto nurEinTag = [einTag] { return Einstellungen::instanz().lies(einTag) == 0; };
    // The first day is stored before the last: showing both in between would hold a moved day
    // to the other's old one.
    const auto schreibt = std::make_shared<bool>(false);
    // The flag is shared by pointer, since each lambda holds copies of its captures and a plain
    // bool would not be seen by the showing function. It is lowered before saving.
    const auto nimm = [z, von, bis, schreibt] {
        *schreibt = true;
        const bool neu = setzeBeide(z, von, bis);
        *schreibt = false;
        if (neu)
            sichere(z.von->window());
    };
    // Both days are shown again together, without limits, so that neither stops at the other's old day.
    const auto zeige = [z, von, bis, nurEinTag, schreibt] {
        if (*schreibt)
            return;
        // Going from 1–5 May to 10–12 May, the old limit would hold the first day at the 5th. The
        // limits are therefore lifted, both days set, and the limits for the current mode applied
        // last.
        grenzen(z, true);
        const QSignalBlocker a(z.von);
        const QSignalBlocker b(z.bis);
        zeigeDatum(z.von, von);
        zeigeDatum(z.bis, bis);
        grenzen(z, nurEinTag());
    };
    zeige();
    for (const DatumSchluessel* tag : {&von, &bis})
        Einstellungen::instanz().beobachte(z.von, *tag, zeige);
    // On a switch to one day, the limits open first so that the last day can drop to the first
    // one's date. On a switch to a range the dates stay and only the limits tighten.
    Einstellungen::instanz().beobachte(z.von, einTag, [z, nurEinTag, nimm] {
        grenzen(z, nurEinTag());
        if (nurEinTag()) {
            const QSignalBlocker sperre(z.bis);
            z.bis->setDate(z.von->date());
        }
        nimm();
    });
    // In one-day mode the other picker follows silently before the limits are computed and the
    // days stored, so both steps see the matching pair.
    for (TavoPicker* picker : {z.von, z.bis})
        QObject::connect(picker, &QDateEdit::dateChanged, picker, [picker, z, nurEinTag, nimm] {
            if (nurEinTag()) {
                TavoPicker* anderer = picker == z.von ? z.bis : z.von;
                const QSignalBlocker sperre(anderer);
                anderer->setDate(picker->date());
            }
            grenzen(z, nurEinTag());
            nimm();
        });
    return z;
}

QLineEdit* text(QWidget* eltern, const TextSchluessel& p, Textpruefung fehler)
{
    auto* feld = new QLineEdit(eltern);
    // Keeps the returned showing function so that the handler can put the stored text back after a
    // refusal.
    const auto lies = zeigeStets(feld, p, [p](QLineEdit* f) { f->setText(Einstellungen::instanz().lies(p)); });
    QObject::connect(feld, &QLineEdit::editingFinished, feld, [feld, p, fehler, lies] {
        // An unchanged text returns before the check, so leaving the field untouched neither
        // validates nor saves. Without a check function every changed text is accepted.
        const QString neu = feld->text();
        if (neu == Einstellungen::instanz().lies(p))
            return;
        const QString grund = fehler ? fehler(neu) : QString();
        if (grund.isEmpty()) {
            schreibe(feld->window(), p, neu);
            return;
        }
        // Shown again before the message takes the focus, so that leaving the field ends here.
        lies();
        QMessageBox::warning(feld->window(), QStringLiteral("Ungültige Eingabe"), grund);
    });
    return feld;
}

} // namespace praeferenzbindung
