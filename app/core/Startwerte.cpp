#include "Startwerte.h"

#include "Einstellungen.h"
#include "Ferienmaske.h"

#include <QColor>

using B = Startwert::Bedingung;

QList<Startwert> Startwerte::tabelle(const QDate& heute)
{
    QList<Startwert> t = {
        {QStringLiteral("laeufe"), B::Zaehler, {}},
        {QStringLiteral("fensterArt"), B::Negativ, 0},
        {QStringLiteral("vDauer"), B::UnterEins, 100},
        {QStringLiteral("planStdProTag"), B::UnterEins, 10},
        {QStringLiteral("autoStunden"), B::UnterEins, 300},
        {QStringLiteral("autoProzente"), B::UnterEins, 100},
        {QStringLiteral("kursEinzel"), B::UnterEins, 3},
        {QStringLiteral("kursFaktor"), B::UnterEins, 1},
        {QStringLiteral("kursSpT"), B::UnterEins, 1},
        {QStringLiteral("kursStunden"), B::UnterEins, 3},
        {QStringLiteral("schulName"), B::TextLeer, QStringLiteral("")},
        {QStringLiteral("kursTabelle"), B::UnterEins, 1},
        {QStringLiteral("kursFarbe"), B::FarbeSchwarz, QColor(Qt::white)},
        {QStringLiteral("code6"), B::TextLeer, Ferienmaske::leer(), true},
    };
    for (int nr = 7; nr <= 10; ++nr)
        t.append({QStringLiteral("code%1").arg(nr), B::TextLeer, Ferienmaske::leer()});
    // The start password's stored form; it is kept by the start password itself.
    for (int nr = 11; nr <= 15; ++nr)
        t.append({QStringLiteral("code%1").arg(nr), B::TextLeer, QStringLiteral("")});
    for (const char* zeitraum : {"vertrExport", "vertrUebLe", "vertrUebKl", "druckVertrUebLe",
                                 "druckVertrUebKl", "depStatistik"}) {
        t.append({QLatin1String(zeitraum) + QLatin1String("Von"), B::DatumFehlt, heute});
        t.append({QLatin1String(zeitraum) + QLatin1String("Bis"), B::DatumFehlt, heute});
    }
    t.append({QStringLiteral("depSpaltenAnzeige"), B::Negativ, 0});
    t.append({QStringLiteral("htmlCSS"), B::Negativ, true});
    t.append({QStringLiteral("kombiZeilen"), B::Null, 2});
    t.append({QStringLiteral("kombiSpalten"), B::Null, 2});
    t.append({QStringLiteral("fehlZeiten"), B::Null, 0xFFFF});
    const char* htmlFarben[] = {"E6E6E6", "FF0000", "0000FF", "800080",
                                "FFFFFF", "0000FF", "FFFFFF", "BABABA"};
    for (int i = 0; i < 8; ++i)
        t.append({QStringLiteral("htmlFarbe%1").arg(i + 1), B::TextFehlt, QString::fromLatin1(htmlFarben[i])});
    t.append({QStringLiteral("feedbackName"), B::TextFehlt, QStringLiteral("")});
    t.append({QStringLiteral("feedbackAdresse"), B::TextFehlt, QStringLiteral("")});
    return t;
}

bool Startwerte::greift(const Startwert& zeile, const Einstellungen& e)
{
    const QString& s = zeile.schluessel;
    switch (zeile.bedingung) {
    case B::Zaehler:
        return true;
    case B::Negativ:
        return e.zahl(s) < 0;
    case B::UnterEins:
        return e.zahl(s) < 1;
    case B::Null:
        return e.zahl(s) == 0;
    case B::TextLeer:
        return e.text(s).isEmpty();
    case B::TextFehlt:
        return e.text(s).isNull();
    case B::DatumFehlt:
        return !e.datum(s).isValid();
    case B::FarbeSchwarz: {
        const QColor c = e.farbe(s);
        const QRgba64 rgb = c.rgba64();
        return !c.isValid() || (rgb.red() == 0 && rgb.green() == 0 && rgb.blue() == 0);
    }
    }
    return false;
}

void Startwerte::schreibe(Einstellungen& e, const QDate& heute)
{
    const QList<Startwert> zeilen = tabelle(heute);
    for (const Startwert& zeile : zeilen) {
        if (!greift(zeile, e))
            continue;
        if (zeile.bedingung == B::Zaehler) {
            const int laeufe = e.zahl(zeile.schluessel);
            e.setzeWert(zeile.schluessel, laeufe >= 0 ? laeufe + 1 : 0);
        } else if (zeile.bedingung == B::FarbeSchwarz) {
            e.setzeFarbe(zeile.schluessel, zeile.wert.value<QColor>());
        } else {
            e.setzeWert(zeile.schluessel, zeile.wert);
        }
        if (zeile.setztMeldung)
            e.setzeWert(QStringLiteral("meldung"), 1);
    }
}
