#pragma once

#include "Mailnachricht.h"
#include "ModelFwd.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

class Mailversand;

// Mails every substitute teacher of a day his substitutions of that day, one message each, and
// writes what it did into a log: a teacher without a valid address is named and skipped, every
// failed sending is reported as not sent. The mails are composed at once; they are handed over
// one after another from the event loop, nothing waits for a mail program, and a mail the program
// has not taken within the time limit is given up and reported as not sent.
class Vertretungsbenachrichtigung : public QObject {
    Q_OBJECT
public:
    static constexpr int zeitlimitMs = 60000;

    Vertretungsbenachrichtigung(const Schule* schule, Mailversand& versand, int zeitlimit = zeitlimitMs);
    ~Vertretungsbenachrichtigung() override;

    // With `nurKurzfristig` only substitutions changed in the 24 hours before `jetzt`. Reads the
    // school now and returns before the first mail is answered.
    void sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage,
               const QDateTime& jetzt = QDateTime::currentDateTime());
    // Gives up the mails not yet handed over; the log names each.
    void abbrechen();

    bool fertig() const { return naechster_ >= teile_.size() && !wartet_; }
    const QString& protokoll() const { return protokoll_; }
    int gesendet() const { return gesendet_; }
    int fehlgeschlagen() const { return fehlgeschlagen_; }

    static QString zeile(const Vertretung* v);

signals:
    // Each piece of the log as it is written.
    void protokolliert(const QString& text);
    void beendet();

private:
    // The log's lines up to a mail, then the mail (none where a teacher has no valid address) with
    // its addressee as the log names him.
    struct Teil {
        QString text;
        std::optional<Mailnachricht> mail;
        QString an;
    };

    void verfasse(const QDate& datum, bool nurKurzfristig, const QString& vorlage, const QDateTime& jetzt);
    void verfasseAn(const Lehrer* lehrer, QString& text, const QString& zeilen, const QString& vorlage,
                    const QString& datum);
    void weiter();
    void beantwortet(bool genommen, const QString& fehler);
    void schreibe(const QString& text);
    // The addressees of the mails not yet taken, the one being handed over first.
    QStringList offen() const;
    // Gives up what is not yet taken and returns the lines the log got for it.
    QString gibAuf(const QString& grund);

    const Schule* schule_;
    Mailversand& versand_;
    std::vector<Teil> teile_;
    std::size_t naechster_ = 0;
    bool wartet_ = false;
    bool imSenden_ = false;
    QTimer frist_;
    QString protokoll_;
    int gesendet_ = 0;
    int fehlgeschlagen_ = 0;
};
