/*
 * Loads, saves and fills in the text template of the substitution mail. Loading tries the user's
 * file first and then the built-in resource, while saving writes to the user's file alone, so a
 * saved text takes precedence from the next load on.
 */
#include "Mailvorlage.h"

#include "Dateischreiber.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

QString Mailvorlage::pfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Vertretungsmail.txt");
}

// The default lives in this static library's resources, which the linker keeps only when asked.
static void ladeStandard()
{
    Q_INIT_RESOURCE(Vertretungsmail);
}

QString Mailvorlage::lade()
{
    ladeStandard();
    // The first file that opens wins, even when it is empty: an emptied user copy does not bring
    // the default back.
    for (const QString& datei : {pfad(), QStringLiteral(":/vertretung/Vertretungsmail.txt")}) {
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll());
    }
    return {};
}

bool Mailvorlage::speichere(const QString& text)
{
    // `mkpath` also succeeds when the folder exists already.
    if (!QDir().mkpath(QFileInfo(pfad()).absolutePath()))
        return false;
    // An empty result of `schreibe` stands for success here.
    return Dateischreiber::schreibe(pfad(), text.toUtf8()).isEmpty();
}

QString Mailvorlage::fuelle(const QString& vorlage, const QString& name, const QString& datum, const QString& zeilen)
{
    static const QRegularExpression platzhalter(QStringLiteral("<(nnnn|dddd|vvvv)>"));
    QString result;
    qsizetype bisher = 0;
    // Copies the text between matches from the template and never searches what was inserted. For
    // "Hallo <nnnn>!" the match spans 6 to 12: "Hallo " and the name are appended, `bisher`
    // becomes 12, and the final `mid` adds "!".
    for (auto it = platzhalter.globalMatch(vorlage); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += vorlage.mid(bisher, m.capturedStart() - bisher);
        const QString art = m.captured(1);
        result += art == QLatin1String("nnnn") ? name : art == QLatin1String("dddd") ? datum : zeilen;
        bisher = m.capturedEnd();
    }
    return result + vorlage.mid(bisher);
}
