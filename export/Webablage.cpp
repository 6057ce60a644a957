/*
 * Encodes each text and hands the bytes to the file stack, which puts them in place only in
 * `schliesse`. Error texts all pass through `ohneFehler`; once one is kept, the public calls stop
 * at `ok()` and leave the stack alone.
 */
#include "Webablage.h"

bool Webablage::legeSeite(const QString& name, const QString& text)
{
    return ok() && lege(name, kodierung_.kodiere(kodierung_.mitZeichenreferenzen(text)));
}

bool Webablage::legeText(const QString& name, const QString& text)
{
    if (!ok())
        return false;
    // Unlike a page, this text gets no character references, so a character lost in encoding has
    // to stop the export.
    QString fehlend;
    const QByteArray daten = kodierung_.kodiere(text, &fehlend);
    if (!fehlend.isEmpty())
        return ohneFehler(QStringLiteral("Die Zeichen „%1“ der Datei „%2“ gibt es in der Kodierung Windows-1252 nicht; "
                                          "die Datei wurde nicht geschrieben.")
                               .arg(fehlend, name));
    return lege(name, daten);
}

bool Webablage::schliesse()
{
    return ok() && ohneFehler(stapel_.schliesse());
}

bool Webablage::lege(const QString& name, const QByteArray& daten)
{
    if (!ohneFehler(stapel_.lege(name, daten)))
        return false;
    geschrieben_ << name;
    return true;
}

// Keeps the first reason of a failure, after which nothing laid goes in place; true when there is none.
bool Webablage::ohneFehler(QString grund)
{
    if (grund.isEmpty())
        return true;
    fehler_ = std::move(grund);
    stapel_.verwirf();
    geschrieben_.clear();
    return false;
}
