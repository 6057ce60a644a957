#pragma once

#include "Dateistapel.h"
#include "Textkodierung.h"

#include <QString>
#include <QStringList>

// Lays the files of one export into the folder the planner chose, each written whole in the
// export's encoding beside its name; `schliesse` makes them all durable with one sync and then
// puts them in place in the order laid. After the first failure it writes nothing more, keeps the
// German reason and puts nothing in place, so that a run can stop and tell it.
class Webablage {
public:
    Webablage(QString ordner, Textkodierung kodierung, Dateistapel::Sync sync = &Dateistapel::syncfs)
        : stapel_(std::move(ordner), std::move(sync)), kodierung_(kodierung)
    {
    }

    // A page: characters the encoding lacks go in as character references.
    bool legeSeite(const QString& name, const QString& text);
    // Any other text (the style sheet): characters the encoding lacks make it fail.
    bool legeText(const QString& name, const QString& text);
    // The one sync of everything laid, then every file in place. It touches nothing but the
    // files, so it may run on another thread while nothing else uses the folder's stack.
    bool schliesse();

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }
    // The names of the files laid, in order; in place once `schliesse` succeeded.
    const QStringList& geschrieben() const { return geschrieben_; }
    const QString& ordner() const { return stapel_.ordner(); }
    const Textkodierung& kodierung() const { return kodierung_; }

private:
    bool lege(const QString& name, const QByteArray& daten);
    bool ohneFehler(QString grund);

    Dateistapel stapel_;
    Textkodierung kodierung_;
    QString fehler_;
    QStringList geschrieben_;
};
