#include "Gebietsschema.h"

#include <QLocale>

#include <clocale>
#include <optional>
#include <vector>

namespace gebietsschema {

namespace {

// The categories LC_ALL stands for, each given its value when LC_ALL makes way for the German time.
const char* const kategorien[] = {"LC_CTYPE",    "LC_NUMERIC", "LC_COLLATE",     "LC_MONETARY",
                                  "LC_MESSAGES", "LC_PAPER",   "LC_NAME",        "LC_ADDRESS",
                                  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

struct Variable {
    QString name;
    std::optional<QString> wert;
};

// The locale's variables as the program was started; empty before `stelleEin`.
std::vector<Variable>& beimStart()
{
    static std::vector<Variable> variablen;
    return variablen;
}

void merke(const char* name)
{
    const QString n = QString::fromLatin1(name);
    beimStart().push_back({n, qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                                              : std::nullopt});
}

} // namespace

void stelleEin()
{
    beimStart().clear();
    merke("LC_ALL");
    merke("LC_TIME");
    for (const char* kategorie : kategorien)
        merke(kategorie);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library keeps the locale the environment names. It is set from it here, before the
    // change: the application object sets it again from the changed environment, which fails
    // where no German locale is installed and then leaves this one.
    std::setlocale(LC_ALL, "");
    // Qt's system locale takes its dates from LC_TIME, unless LC_ALL overrides every category.
    const QByteArray alle = qgetenv("LC_ALL");
    if (!alle.isEmpty()) {
        for (const char* kategorie : kategorien)
            qputenv(kategorie, alle);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "de_DE.UTF-8");
}

QProcessEnvironment umgebungDesNutzers()
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const Variable& v : beimStart()) {
        if (v.wert)
            umgebung.insert(v.name, *v.wert);
        else
            umgebung.remove(v.name);
    }
    return umgebung;
}

} // namespace gebietsschema
