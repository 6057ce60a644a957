#pragma once

#include "Druck.h"
#include "Zeilenumbruch.h"
#include "ModelFwd.h"
#include "Spaltenlage.h"
#include "Vertretungsplaneinstellung.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class Textmass;

// The daily substitution plan: for every chosen configuration its substitution plan and
// replacement-room plan, each a list of grouped lines (lesson side ==> substitute side), and on
// the configuration's first page the day's general remark and the absent teachers, classes and
// rooms. The texts of every line are taken when the user prints; pages are planned and drawn
// from them alone. A remark and absence lists taller than a page go on over the next pages, each
// with the head and title, before the lists of the plan begin. The columns of a line that do not
// fit the page's width go below, onto further lines of it.
class Vertretungsplandruck : public Druck {
public:
    // The kinds of column of a printed line.
    enum class Spalte {
        zeit, fLehrer, klasse, fach, raum, koOderKlasse, pfeil,
        vLehrer, vFach, vRaum, vKoOderKlasse, vKlasse,
        leBemerkung, klBemerkung
    };
    struct Zeile {
        QStringList texte; // one per column of the plan but the remark, which is `bemerkung`
        QString bemerkung;
        bool rot = false;  // changed at short notice
        Zeilenumbruch bemerkungText;  // the remark as measured; without it, `bemerkung` takes one line
        QStringList bemerkungZeilen;  // the remark as the page's column breaks it
        int zeilen() const { return std::max(1, static_cast<int>(bemerkungZeilen.size())); }
    };
    struct Gruppe {
        QString titel;
        std::vector<Zeile> zeilen;
    };
    using Liste = std::vector<Gruppe>;
    struct Fehlliste {
        QString titel;
        double eintragBreite = 0;
        std::vector<std::pair<QString, QString>> eintraege; // element, "first - last period"
        // Each entry's element as measured, for breaking it in its column; without them an entry
        // takes one line.
        std::vector<Zeilenumbruch> texte;
        double titelBreite = 0;
    };
    // One configuration as it prints.
    struct Plan {
        Vertretungsplaneinstellung einstellung;
        std::vector<Spalte> spalten;
        std::vector<double> positionen; // left edge of each column, from the left text edge
        bool mitVP = false;
        bool mitER = false;
        Liste vp;
        Liste er;
        Zeilenumbruch bemerkung; // empty unless shown
        std::vector<Fehlliste> fehllisten;
        double zeitraumBreite = 0;
        double titelBreite = 0; // the title with its framed date
    };
    // A line of a list: its group and its place in the group.
    struct Stelle {
        int gruppe = 0;
        int zeile = 0;
        auto operator<=>(const Stelle&) const = default;
    };
    struct Bereich {
        Stelle von;
        Stelle bis;
    };
    struct Seite {
        int plan = 0;
        bool istVPlan = true;    // title and list of the substitution plan, else the replacement-room plan
        bool ersteSeite = false; // carries the remark and the absence lists
        // Of those, the remark's lines and then the lists' rows this page carries, counted
        // together; a page that carries all of them has 0 to -1 (to the end).
        int vorVon = 0;
        int vorBis = -1;
        std::optional<Bereich> vp;
        std::optional<Bereich> er;
    };

    // The snapshot of the day for the configurations in order, taken on the GUI thread.
    static std::unique_ptr<Vertretungsplandruck> erstelle(const Schule& schule, const QDate& tag, const QString& bemerkung,
                                                          const std::vector<Vertretungsplaneinstellung>& einstellungen,
                                                          Druckgrundlage grundlage, const Textmass& mass,
                                                          const QDateTime& jetzt = QDateTime::currentDateTime());

    Vertretungsplandruck(Druckgrundlage grundlage, QString datumText, QDateTime jetzt, std::vector<Plan> plaene);

    const std::vector<Plan>& plaene() const { return plaene_; }
    const std::vector<Seite>& seitenplan() const { return seiten_; }
    // The lines a configuration's first page spends on head, title, remark and absence lists.
    int ersteZeilen(int plan, const Seitenmass& mass) const;

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // An absence list as the page's width breaks it: each entry's lines, and the lines of each
    // row of two entries.
    struct Fehlsatz {
        std::vector<QStringList> eintraege;
        std::vector<int> hoehen;
        int proZeile = 2;
    };
    // Where an absence list's columns stand on a page: two absences a row where every entry fits
    // beside the title, else one a row, its entry wrapping in what the period times leave. The
    // page draws as many a row as its plan counted (`proZeile` given).
    struct Fehlspalten {
        int proZeile = 2;
        double eintrag = 0;                 // the entries' width
        double a = 0, b = 0, c = 0, d = 0; // entry, times, second entry, its times
        // The period times on a line of their own below their entry, where they do not fit beside it.
        bool zeitDarunter = false;
    };
    static Fehlspalten fehlspalten(const Fehlliste& liste, double titelBreite, double zeitraumBreite, double x0,
                                   double rechts, int proZeile = 0);
    static Fehlsatz setze(const Fehlliste& liste, const Fehlspalten& spalten, int hoechstens);
    // Where a plan's line columns stand on a page and where its remark begins: beside them as its
    // last column (taking the rest of its line), or below them at the left edge.
    struct Lage {
        Spaltenlage spalten;
        double bemerkungX = 0;
        int bemerkungZeile = 0;
    };
    static Lage lage(const Plan& plan, double verfuegbar);
    // The widths of the line's columns from the first one's indent; with the remark's where it
    // stands beside them: its widest word, so that no word of it is cut.
    static std::vector<double> spaltenBreiten(const Plan& plan);
    static double breitesteFehlliste(const Plan& plan);
    int hoehe(int plan, const Zeile& zeile) const;
    // Each line's remark broken into what its column leaves, at most what a page holds.
    void brichBemerkungen(Plan& plan, const Lage& lage, const Seitenmass& mass);
    void legeAus(const Liste& liste, bool istVP, int& zeilen, const Seitenmass& mass);
    void neueSeite(int plan, bool istVPlan, bool ersteSeite);
    // Lays out the remark and the absence lists from the current page on; answers the lines used
    // on the page where they end.
    int legeVorspannAus(int plan, const Seitenmass& mass);
    // The lines of the remark, then the rows of each absence list, each with the lines it takes.
    std::vector<std::vector<int>> vorspann(int plan) const;
    double vorspann(Druckmaler& maler, double y, const Seite& seite) const;
    double titel(Druckmaler& maler, double y, bool istVPlan) const;
    double fehlliste(Druckmaler& maler, double y, const Plan& plan, const Fehlliste& liste, const Fehlsatz& satz,
                     int von, int bis) const;
    double liste(Druckmaler& maler, double y, int plan, const Liste& liste, const Bereich& bereich) const;
    void zeile(Druckmaler& maler, double y, int plan, const Zeile& zeile) const;

    QString datumText_;
    QDateTime jetzt_;
    std::vector<Plan> plaene_;
    std::vector<QStringList> bemerkungen_; // each plan's remark as broken for the page width
    std::vector<std::vector<Fehlsatz>> fehlsaetze_; // each plan's absence lists, likewise
    std::vector<Lage> lagen_; // each plan's, for the page width
    std::vector<Seite> seiten_;
};
