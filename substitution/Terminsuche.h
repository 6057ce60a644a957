#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// One common free period: the day and the title of its period in the plan version in force then.
struct Termin {
    QDate datum;
    QString stunde;
};

// The periods in which every chosen teacher is available, day by day over at most 100 days,
// for example to fix a meeting; days past the school's days per week are skipped.
class Terminsuche {
public:
    struct Optionen {
        bool mitBereitschaften = false; // a stand-by lesson counts as available
        bool mitSperrungen = false;     // a blocked period counts as available
        bool mitFreienTagen = false;    // a day without any lesson of his excludes the day
        bool mitVertretungen = false;   // absent or substituting that day excludes the period
    };
    static constexpr int maximaleTage = 100;

    // `fortschritt` hears the number of periods examined so far (16 per day).
    static std::vector<Termin> suche(const Schule* schule, const std::vector<Lehrer*>& lehrer, const QDate& von,
                                     const QDate& bis, const Optionen& optionen,
                                     const std::function<void(int)>& fortschritt = {});

private:
    static bool verfuegbar(const Lehrer* l, const QDate& datum, int woche, int stunde, const Optionen& o);
};
