#include "Webablage.h"

#include "Dateischreiber.h"

#include <QDir>

bool Webablage::legeSeite(const QString& name, const QString& text)
{
    return ok() && lege(name, kodierung_.kodiere(kodierung_.mitZeichenreferenzen(text)));
}

bool Webablage::legeText(const QString& name, const QString& text)
{
    if (!ok())
        return false;
    QString fehlend;
    const QByteArray daten = kodierung_.kodiere(text, &fehlend);
    if (!fehlend.isEmpty()) {
        fehler_ = QStringLiteral("Die Zeichen „%1“ der Datei „%2“ gibt es in der Kodierung Windows-1252 nicht; die "
                                 "Datei wurde nicht geschrieben.")
                      .arg(fehlend, name);
        return false;
    }
    return lege(name, daten);
}

bool Webablage::lege(const QString& name, const QByteArray& daten)
{
    fehler_ = Dateischreiber::schreibe(QDir(ordner_).filePath(name), daten);
    if (ok())
        geschrieben_ << name;
    return ok();
}
