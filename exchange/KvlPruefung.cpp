/*
 * Holds the numbers of a read file against the document's field rules and names the first one that
 * is refused. One Pruefung goes through the header, teachers, classes, courses with their lessons,
 * and absences, in that order. Each value goes through `feld`, which asks Wertpruefung and stores
 * the message in `problem_`. Once that is filled, later checks return at once, so the order of the
 * calls decides which problem the user sees.
 */
#include "KvlPruefung.h"

#include "Records.h"
#include "Wertpruefung.h"

#include <algorithm>

namespace {

class Pruefung {
public:
    explicit Pruefung(const kvl::Schule& d) : d_(d) {}

    QString problem()
    {
        // Names are passed as callables because a school has many values and the text is needed
        // for one at most.
        feld([] { return QStringLiteral("Kopf der Datei"); }, Schule::entity(), Schule::Key::maximaleWochen,
             d_.wochen);
        lehrer();
        klassen();
        kurse();
        fehle(d_.fehlLehrer, QStringLiteral("Fehlzeit %1 der Lehrer"));
        fehle(d_.fehlKlassen, QStringLiteral("Fehlzeit %1 der Klassen"));
        fehle(d_.fehlRaeume, QStringLiteral("Fehlzeit %1 der Räume"));
        return problem_;
    }

private:
    // Only the first value that may not stand is told; the name of its record is made only then.
    template <class Wer>
    void feld(const Wer& wer, const store::Entity& entity, int key, std::int64_t wert)
    {
        if (!problem_.isEmpty())
            return;
        const QString grund = Wertpruefung::grund(entity, key, wert);
        if (!grund.isEmpty())
            problem_ = Wertpruefung::ablehnung(wer(), grund);
    }

    template <class Wer>
    void soll(const Wer& wer, const std::vector<int>& werte)
    {
        // One value for each plan version. The courses' lessons per week go through here too and
        // so obey the same rule as the target loads.
        for (const int w : werte)
            feld(wer, Stunde::entity(), Stunde::Key::wert, w);
    }

    // The import takes basic data only for the elements of the abbreviation list.
    template <class D>
    std::size_t genommen(const std::vector<D>& daten, kvl::Art art) const
    {
        // With 12 records and 10 abbreviations only the first 10 are checked. The bound also keeps
        // the index valid when `element` looks up the abbreviation.
        return std::min(daten.size(), d_.kuerzel[static_cast<std::size_t>(art)].size());
    }

    auto element(const char* art, kvl::Art liste, std::size_t i) const
    {
        // The callable keeps `this` and the position, not the finished text, so it may only be
        // called while this Pruefung exists. Position 0 is shown as 1.
        return [this, art, liste, i] {
            return QStringLiteral("%1 %2 „%3“")
                .arg(QLatin1String(art))
                .arg(i + 1)
                .arg(d_.kuerzel[static_cast<std::size_t>(liste)][i]);
        };
    }

    void lehrer()
    {
        for (std::size_t i = 0; i < genommen(d_.lehrer, kvl::LehrerArt); ++i) {
            const kvl::Lehrer& l = d_.lehrer[i];
            const auto wer = element("Lehrer", kvl::LehrerArt, i);
            soll(wer, l.soll);
            feld(wer, Lehrer::entity(), Lehrer::Key::vStunden1, l.vStunden1);
            feld(wer, Lehrer::entity(), Lehrer::Key::vStunden2, l.vStunden2);
        }
    }

    void klassen()
    {
        for (std::size_t i = 0; i < genommen(d_.klassen, kvl::KlassenArt); ++i)
            soll(element("Klasse", kvl::KlassenArt, i), d_.klassen[i].soll);
    }

    void kurse()
    {
        // Courses have no abbreviation list that could limit them, so all of them are checked and
        // they are named by number alone.
        for (std::size_t i = 0; i < d_.kurse.size(); ++i) {
            const kvl::Kurs& k = d_.kurse[i];
            const auto wer = [i] { return QStringLiteral("Kurs %1").arg(i + 1); };
            soll(wer, k.stunden);
            feld(wer, Kurs::entity(), Kurs::Key::faktor, k.faktor);
            feld(wer, Kurs::entity(), Kurs::Key::einzelstunden, k.einzelstunden);
            feld(wer, Kurs::entity(), Kurs::Key::stundenProTag, k.stundenProTag);
            feld(wer, Kurs::entity(), Kurs::Key::tabelle, k.tabelle);
            for (std::size_t j = 0; j < k.setzungen.size(); ++j)
                setzung(k.setzungen[j], i, j);
        }
    }

    // A lesson of a later plan version raises the school's number of versions to its own.
    void setzung(const kvl::Setzung& s, std::size_t kurs, std::size_t nr)
    {
        const auto wer = [kurs, nr] { return QStringLiteral("Stunde %1 des Kurses %2").arg(nr + 1).arg(kurs + 1); };
        // The reader has already limited day, period and version to what the file format allows;
        // the document's rules are a separate test.
        feld(wer, Setzung::entity(), Setzung::Key::tag, s.tag);
        feld(wer, Setzung::entity(), Setzung::Key::stunde, s.stunde);
        feld(wer, Setzung::entity(), Setzung::Key::woche, s.woche);
        feld(wer, Schule::entity(), Schule::Key::maximaleWochen, s.woche);
        // The day has to satisfy two rules, that of the lesson's own field and that of the
        // school's number of days.
        feld(wer, Schule::entity(), Schule::Key::maximaleTage, s.tag);
    }

    void fehle(const std::vector<kvl::Fehl>& liste, const QString& art)
    {
        // Capturing by reference is enough here, since `feld` calls the function before it
        // returns, if at all.
        for (std::size_t i = 0; i < liste.size(); ++i)
            feld([&] { return art.arg(i + 1); }, Fehl::entity(), Fehl::Key::zeit, liste[i].zeit);
    }

    // Only a reference, so the data must outlive the object; KvlPruefung::problem creates and uses
    // it within one expression.
    const kvl::Schule& d_;
    QString problem_;
};

} // namespace

QString KvlPruefung::problem(const kvl::Schule& daten)
{
    return Pruefung(daten).problem();
}
