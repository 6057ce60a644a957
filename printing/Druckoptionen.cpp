/*
 * Each getter joins prefix and option name to the full key and asks the shared preferences anew;
 * nothing is cached here.
 */
#include "Druckoptionen.h"

#include "Einstellungen.h"

bool Druckoptionen::flag(const char* option) const
{
    return Einstellungen::instanz().flag(schluessel(QLatin1String(option)));
}

QString Druckoptionen::text(const char* option) const
{
    return Einstellungen::instanz().text(schluessel(QLatin1String(option)));
}

QDate Druckoptionen::datum(const char* option) const
{
    return Einstellungen::instanz().datum(schluessel(QLatin1String(option)));
}
