#pragma once

#include "Blockfolge.h"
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
#include <vector>

class Textmass;

// The daily substitution plan: for every chosen configuration its substitution plan and
// replacement-room plan, each a list of grouped lines (lesson side ==> substitute side), and on
// the configuration's first page the day's general remark and the absent teachers, classes and
// rooms. The texts of every line are taken when the user prints; pages are planned and drawn
// from them alone. The remark, each absence list and each group of a list are laid down the pages
// as blocks under the head and title: a group that does not fit the rest of a page moves whole to
// the next, unless page breaks may cut groups; a group, an absence or a line (with its remark)
// taller than a page goes on on the next, a group under its label again. The columns of a line
// that do not fit the page's width go below, onto further lines of it.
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
    struct Seite {
        int plan = 0;
        bool istVPlan = true;    // title and list of the substitution plan, else the replacement-room plan
        bool ersteSeite = false; // the configuration's first page, or one its remark or absence lists go on to
        // The page's parts of the remark (block 0) and of the absence lists (block 1 on), and of the
        // groups of the substitution plan and of the replacement-room plan (a block each).
        std::vector<blockfolge::Stueck> vorspann, vp, er;
    };

    // The snapshot of the day for the configurations in order, taken on the GUI thread.
    static std::unique_ptr<Vertretungsplandruck> erstelle(const Schule& schule, const QDate& tag, const QString& bemerkung,
                                                          const std::vector<Vertretungsplaneinstellung>& einstellungen,
                                                          Druckgrundlage grundlage, const Textmass& mass,
                                                          const QDateTime& jetzt = QDateTime::currentDateTime());

    Vertretungsplandruck(Druckgrundlage grundlage, QString datumText, QDateTime jetzt, std::vector<Plan> plaene);

    const std::vector<Plan>& plaene() const { return plaene_; }
    const std::vector<Seite>& seitenplan() const { return seiten_; }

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
    static Fehlsatz setze(const Fehlliste& liste, const Fehlspalten& spalten);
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
    // Each line's remark broken into what its column leaves.
    void brichBemerkungen(Plan& plan, const Lage& lage, const Seitenmass& mass);
    // What a block of a configuration's page plan shows: its remark (0) or an absence list (1 on),
    // or a group of its substitution or replacement-room plan (-1: the place an empty substitution
    // plan keeps).
    enum class Teil { vorspann, vp, er };
    struct Baustein {
        Teil teil;
        int nr;
    };
    std::vector<blockfolge::Block> bloecke(int plan, const Seitenmass& mass, std::vector<Baustein>& herkunft) const;
    // Lays out a configuration from a page of its own on.
    void legeAus(int plan, const Seitenmass& mass);
    double vorspann(Druckmaler& maler, double y, const Seite& seite) const;
    double bemerkung(Druckmaler& maler, double y, int plan, const blockfolge::Stueck& teil) const;
    double titel(Druckmaler& maler, double y, bool istVPlan) const;
    double fehlliste(Druckmaler& maler, double y, int plan, const blockfolge::Stueck& teil) const;
    double liste(Druckmaler& maler, double y, int plan, const Liste& liste,
                 const std::vector<blockfolge::Stueck>& teile) const;
    // Of a line, its lines from `von` up to, not including, `bis`.
    void zeile(Druckmaler& maler, double y, int plan, const Zeile& zeile, int von, int bis) const;

    QString datumText_;
    QDateTime jetzt_;
    std::vector<Plan> plaene_;
    std::vector<QStringList> bemerkungen_; // each plan's remark as broken for the page width
    std::vector<std::vector<Fehlsatz>> fehlsaetze_; // each plan's absence lists, likewise
    std::vector<Lage> lagen_; // each plan's, for the page width
    std::vector<Seite> seiten_;
};
