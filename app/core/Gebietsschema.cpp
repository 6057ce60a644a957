#include "Gebietsschema.h"

#include <QLocale>
#include <QString>

#include <clocale>
#include <optional>
#include <vector>

namespace gebietsschema {

namespace {

// The categories LC_ALL stands for, each given its value while LC_ALL makes way for the German time.
const char* const kategorien[] = {"LC_CTYPE",    "LC_NUMERIC", "LC_COLLATE",     "LC_MONETARY",
                                  "LC_MESSAGES", "LC_PAPER",   "LC_NAME",        "LC_ADDRESS",
                                  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

struct Variable {
    const char* name;
    std::optional<QByteArray> wert;
};

std::vector<Variable>& gemerkt()
{
    static std::vector<Variable> variablen;
    return variablen;
}

void merke(const char* name)
{
    gemerkt().push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
}

} // namespace

void stelleEin()
{
    gemerkt().clear();
    merke("LC_ALL");
    merke("LC_TIME");
    for (const char* kategorie : kategorien)
        merke(kategorie);
    // The C library keeps the locale the environment names. It is set from it here, before the
    // change: the application object sets it again from the changed environment, which fails
    // where no German locale is installed and then leaves this one.
    std::setlocale(LC_ALL, "");
    // Qt's system locale takes its dates from LC_TIME, unless LC_ALL overrides every category.
    // The locale of messages stays what it was, so Qt sees no change of it when the environment
    // is put back and keeps the German dates it read.
    const QByteArray alle = qgetenv("LC_ALL");
    if (!alle.isEmpty()) {
        for (const char* kategorie : kategorien)
            qputenv(kategorie, alle);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "de_DE.UTF-8");
    // Only now: the first locale made reads the system's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void stelleUmgebungWiederHer()
{
    for (const Variable& v : gemerkt()) {
        if (v.wert)
            qputenv(v.name, *v.wert);
        else
            qunsetenv(v.name);
    }
}

} // namespace gebietsschema
