#pragma once

#include "Textkodierung.h"

#include <QString>
#include <QStringList>

// Lays the files of one export into the folder the planner chose, each written whole and
// atomically in the export's encoding. After the first failure it writes nothing more and keeps
// the German reason, so that a run can stop and tell it.
class Webablage {
public:
    Webablage(QString ordner, Textkodierung kodierung) : ordner_(std::move(ordner)), kodierung_(kodierung) {}

    // A page: characters the encoding lacks go in as character references.
    bool legeSeite(const QString& name, const QString& text);
    // Any other text (the style sheet): characters the encoding lacks make it fail.
    bool legeText(const QString& name, const QString& text);

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }
    // The names of the files written, in the order written.
    const QStringList& geschrieben() const { return geschrieben_; }
    const QString& ordner() const { return ordner_; }
    const Textkodierung& kodierung() const { return kodierung_; }

private:
    bool lege(const QString& name, const QByteArray& daten);

    QString ordner_;
    Textkodierung kodierung_;
    QString fehler_;
    QStringList geschrieben_;
};
