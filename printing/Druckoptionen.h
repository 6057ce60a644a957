#pragma once

#include <QDate>
#include <QString>

// The options of one print, kept as preferences named "druck" + the print's short name + the
// option ("druckKlPlnMitDatum"): read here once when the user prints, written by the dialog's
// controls. An option never set is off, a remark never typed empty.
class Druckoptionen {
public:
    explicit Druckoptionen(QString kurzname) : praefix_(QStringLiteral("druck") + kurzname) {}

    QString schluessel(const QString& option) const { return praefix_ + option; }
    bool flag(const char* option) const;
    QString text(const char* option) const;
    QDate datum(const char* option) const;

    // The options every timetable print shares (bold, colour, blocking, head, remark), read into
    // whichever options struct carries them; the dialogs offer them as one block too.
    template <class Optionen>
    void liesZellUndKopf(Optionen& o) const
    {
        o.koFett = flag("MitKoBold");
        o.mehrereFett = flag("MitMehreren");
        o.mitFarbe = flag("MitFarbe");
        o.mitSperrung = flag("MitSperrungen");
        o.mitDatum = flag("MitDatum");
        o.mitSeite = flag("MitSeite");
        o.bemerkung = text("Bemerkung");
    }

private:
    QString praefix_;
};
