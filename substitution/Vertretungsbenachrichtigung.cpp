#include "Vertretungsbenachrichtigung.h"

#include "Records.h"

#include "Mailnachricht.h"
#include "Mailversand.h"
#include "Mailvorlage.h"

#include <QLocale>

#include <algorithm>

namespace {
QString langesDatum(const QDate& datum)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat);
}
} // namespace

Vertretungsbenachrichtigung::Vertretungsbenachrichtigung(const Schule* schule, Mailversand& versand)
    : schule_(schule)
    , versand_(versand)
{
}

QString Vertretungsbenachrichtigung::zeile(const Vertretung* v)
{
    Vertretung::Elemente e;
    e.le = e.kl = e.ko = e.fa = e.ra = true;
    return QStringLiteral("%1 %2 ==> %3").arg(v->zeitKurzZeile2(), v->originalElemente(e), v->vertretungsElemente(e, true));
}

void Vertretungsbenachrichtigung::sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage,
                                        const QDateTime& jetzt)
{
    const QString tag = langesDatum(datum);
    protokoll_ += QStringLiteral("Emailversanddatum: %1\n\n").arg(QLocale(QLocale::German, QLocale::Germany).toString(jetzt, QStringLiteral("dddd, d. MMMM yyyy HH:mm")));
    protokoll_ += QStringLiteral("Vertretungsbenachrichtigung per Email\n\n");
    protokoll_ += QStringLiteral("Vertretungsdatum: %1\n\n").arg(tag);
    std::vector<Vertretung*> liste;
    for (Vertretung* v : schule_->vertretungenAnDatum(datum))
        if (v->lehrer() && (!nurKurzfristig || v->kurzfristig(jetzt)))
            liste.push_back(v);
    if (liste.empty()) {
        protokoll_ += QStringLiteral("Es sind keine Vertretungen mit Vertretungslehrern vorhanden.\n");
        return;
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Vertretung* a, const Vertretung* b) {
        return std::pair(a->vertrLeNr(), a->setzung()->stunde()) < std::pair(b->vertrLeNr(), b->setzung()->stunde());
    });
    const Lehrer* aktuell = nullptr;
    QString zeilen;
    for (const Vertretung* v : liste) {
        if (v->lehrer() != aktuell) {
            if (aktuell)
                sendeAn(aktuell, zeilen, vorlage, tag);
            zeilen.clear();
            aktuell = v->lehrer();
            protokoll_ += QStringLiteral("\n\n%1 %2\n").arg(aktuell->kuerzel(), aktuell->info());
            protokoll_ += aktuell->email().isEmpty() ? QStringLiteral("keine Emailadresse vorhanden")
                          : Mailnachricht::gueltigeAdresse(aktuell->email())
                              ? aktuell->email()
                              : QStringLiteral("keine gültige Emailadresse: %1").arg(aktuell->email().simplified());
            protokoll_ += QLatin1Char('\n');
        }
        if (Mailnachricht::gueltigeAdresse(aktuell->email())) {
            protokoll_ += zeile(v) + QLatin1Char('\n');
            zeilen += QLatin1Char('\n') + zeile(v);
        }
    }
    sendeAn(aktuell, zeilen, vorlage, tag);
}

void Vertretungsbenachrichtigung::sendeAn(const Lehrer* lehrer, const QString& zeilen, const QString& vorlage,
                                          const QString& datum)
{
    if (zeilen.isEmpty())
        return;
    Mailnachricht n;
    n.adresse = lehrer->email();
    n.name = QStringLiteral("Vertretungsplan");
    n.betreff = QStringLiteral("Sie haben Vertretung");
    n.text = Mailvorlage::fuelle(vorlage, lehrer->info(), datum, zeilen) + QLatin1Char('\n');
    QString fehler;
    if (versand_.sende(n, fehler)) {
        ++gesendet_;
        protokoll_ += versand_.erfolg() + QLatin1Char('\n');
    } else {
        ++fehlgeschlagen_;
        protokoll_ += QStringLiteral("nicht gesendet: %1\n").arg(fehler);
    }
}
