#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class Mailversand;

// Mails every substitute teacher of a day his substitutions of that day, one message each, and
// writes what it did into a log: a teacher without a valid address is named and skipped, every
// failed sending is reported as not sent.
class Vertretungsbenachrichtigung {
public:
    Vertretungsbenachrichtigung(const Schule* schule, Mailversand& versand);

    // With `nurKurzfristig` only substitutions changed in the 24 hours before `jetzt`.
    void sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage,
               const QDateTime& jetzt = QDateTime::currentDateTime());

    const QString& protokoll() const { return protokoll_; }
    int gesendet() const { return gesendet_; }
    int fehlgeschlagen() const { return fehlgeschlagen_; }

    static QString zeile(const Vertretung* v);

private:
    void sendeAn(const Lehrer* lehrer, const QString& zeilen, const QString& vorlage, const QString& datum);

    const Schule* schule_;
    Mailversand& versand_;
    QString protokoll_;
    int gesendet_ = 0;
    int fehlgeschlagen_ = 0;
};
