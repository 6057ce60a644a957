#pragma once

#include "Druck.h"
#include "Listenseite.h"
#include "ModelFwd.h"
#include "Spaltenlage.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class Textmass;

// The options of the subject overview.
struct Fachuebersichtsoptionen {
    enum class Ordnung { nachLehrer, nachKlasse, nachZeit };

    bool mitLeKue = false;
    bool mitLeName = false;
    bool mitKl = false;
    bool mitKo = false;
    bool koStattKl = false;
    bool mitRa = false;
    bool mitFarbe = false;
    QString bemerkung;
    Ordnung ordnung = Ordnung::nachLehrer;

};

// The placed lessons of the version being edited of each chosen subject: a head with the
// subject's name, then a line per lesson with day, period and the chosen columns. A subject
// that does not fit on the rest of a page starts the next; one longer than a page is cut, its
// head repeated on every page it runs over. Columns that do not fit the page's width go below,
// onto further lines of each lesson.
class Fachuebersichtsdruck : public Druck {
public:
    struct Zeile {
        QString tag, stunde, klasse, kopplung, raum, lehrer, lehrerName;
        QColor farbe;
    };
    struct Fach {
        QString kopf;
        std::vector<Zeile> zeilen;
    };
    struct Spalten {
        double tag = 0, stunde = 0, kl = 0, ko = 0, ra = 0, le = 0, leName = 0;
    };

    static std::unique_ptr<Fachuebersichtsdruck> erstelle(const Schule& schule, std::vector<::Fach*> faecher,
                                                          const Fachuebersichtsoptionen& optionen,
                                                          Druckgrundlage grundlage, const Textmass& mass);

    Fachuebersichtsdruck(Druckgrundlage grundlage, Fachuebersichtsoptionen optionen, Spalten spalten,
                         std::vector<Fach> faecher);

    const std::vector<Listenseite>& seitenplan() const { return seitenplan_; }
    const std::vector<Fach>& faecher() const { return faecher_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // The columns in reading order: day, period (right-aligned), class, coupling, room, teacher, name.
    std::vector<double> breiten() const;
    void zeichneZeile(Druckmaler& maler, const Zeile& z, double y) const;

    Fachuebersichtsoptionen optionen_;
    Spalten spalten_;
    std::vector<Fach> faecher_;
    std::vector<Listenseite> seitenplan_;
    Spaltenlage lage_;
};
