/*
 * Finds, reads, recolours and saves the style sheet text. Reading goes to the planner's copy when
 * that file exists and otherwise to a resource built into the library; both pass through the same
 * strict UTF-8 reader. Colours take a separate path: a stored list is first completed to eight
 * valid values, then written between numbered markers that stay in the text, so the result can be
 * recoloured again.
 */
#include "Stilvorlage.h"

#include "Dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

// The defaults live in this static library's resources, which the linker keeps only when asked.
static void ladeResourcen()
{
    Q_INIT_RESOURCE(Webexport);
}

namespace {

std::optional<QString> alsUtf8(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(f.readAll());
    // Malformed bytes make the whole read fail; otherwise replacement characters would slip into
    // the text and be written back on the next save.
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

const QString standardDatei = QStringLiteral(":/webexport/standard.css");

} // namespace

QString Stilvorlage::pfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kavelo.css");
}

std::optional<QString> Stilvorlage::lade()
{
    ladeResourcen();
    // Existence alone decides: a copy that exists but cannot be read gives nothing rather than the
    // default.
    if (QFileInfo::exists(pfad()))
        return alsUtf8(pfad());
    return alsUtf8(standardDatei);
}

QString Stilvorlage::standard()
{
    return mitgeliefert(QStringLiteral("standard.css")).value_or(QString());
}

std::optional<QString> Stilvorlage::mitgeliefert(const QString& name)
{
    ladeResourcen();
    return alsUtf8(QStringLiteral(":/webexport/") + name);
}

QString Stilvorlage::speichere(const QString& text)
{
    if (!QDir().mkpath(QFileInfo(pfad()).absolutePath()))
        return QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.")
            .arg(QDir::toNativeSeparators(QFileInfo(pfad()).absolutePath()));
    return Dateischreiber::schreibe(pfad(), text.toUtf8());
}

QStringList Stilvorlage::standardFarben()
{
    return {QStringLiteral("E6E6E6"), QStringLiteral("FF0000"), QStringLiteral("0000FF"), QStringLiteral("800080"),
            QStringLiteral("FFFFFF"), QStringLiteral("0000FF"), QStringLiteral("FFFFFF"), QStringLiteral("BABABA")};
}

bool Stilvorlage::istFarbe(const QString& text)
{
    // Each character counted: a pattern's "$" would let a line break after the digits through,
    // and it would stand in the style sheet.
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
           });
}

QStringList Stilvorlage::farben(const QStringList& gespeichert)
{
    QStringList f = standardFarben();
    // Surplus entries are ignored. Stored "00ff00", "red" gives "00FF00" first, then the default
    // "FF0000", and defaults for the rest.
    for (int n = 0; n < farbAnzahl && n < gespeichert.size(); ++n)
        if (istFarbe(gespeichert[n]))
            f[n] = gespeichert[n].toUpper();
    return f;
}

std::optional<QString> Stilvorlage::mitFarben(const QString& text, const QStringList& farben)
{
    if (farben.size() != farbAnzahl)
        return std::nullopt;
    QString ergebnis = text;
    for (int n = 1; n <= farbAnzahl; ++n) {
        const QString& farbe = farben[n - 1];
        if (!istFarbe(farbe))
            return std::nullopt;
        const QString marke = QStringLiteral("/*%1*/").arg(n);
        const QStringList teile = ergebnis.split(marke);
        if (teile.size() != 3)
            return std::nullopt;
        ergebnis = teile[0] + marke + QLatin1Char('#') + farbe.toUpper() + QLatin1Char(';') + marke + teile[2];
    }
    return ergebnis;
}
