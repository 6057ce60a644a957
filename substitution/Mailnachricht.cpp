#include "Mailnachricht.h"

#include <QRegularExpression>

namespace {
// A header value on one line; a line break would start a header of its own.
QString einzeilig(QString wert)
{
    return wert.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
}

bool druckbaresAscii(const QString& zeile)
{
    for (QChar c : zeile)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    return true;
}

QByteArray kodiert(const QString& wert)
{
    const QString zeile = einzeilig(wert);
    if (druckbaresAscii(zeile))
        return zeile.toLatin1();
    return "=?UTF-8?B?" + zeile.toUtf8().toBase64() + "?=";
}

// A display name as a phrase: plain words stay, other ASCII is quoted (a comma would start a second
// recipient), anything else is encoded.
QByteArray anzeigename(const QString& name)
{
    static const QRegularExpression woerter(QStringLiteral("^[A-Za-z0-9!#$%&'*+/^_`{|}~ -]*$"));
    const QString zeile = einzeilig(name);
    if (!druckbaresAscii(zeile))
        return kodiert(zeile);
    QByteArray wert = zeile.toLatin1();
    if (woerter.match(zeile).hasMatch())
        return wert;
    wert.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + wert + '"';
}

QByteArray zeilenweise(const QByteArray& base64)
{
    QByteArray result;
    for (qsizetype i = 0; i < base64.size(); i += 76)
        result += base64.mid(i, 76) + "\r\n";
    return result;
}
} // namespace

bool Mailnachricht::gueltigeAdresse(const QString& adresse)
{
    static const QRegularExpression muster(
        QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~][A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]*"
                       "@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return muster.match(adresse).hasMatch();
}

QByteArray Mailnachricht::alsMime() const
{
    QByteArray mime;
    const QByteArray phrase = anzeigename(name);
    mime += "To: " + (phrase.trimmed().isEmpty() ? adresse.toLatin1() : phrase + " <" + adresse.toLatin1() + ">") + "\r\n";
    mime += "Subject: " + kodiert(betreff) + "\r\n";
    mime += "MIME-Version: 1.0\r\n";
    mime += "Content-Type: text/plain; charset=UTF-8\r\n";
    mime += "Content-Transfer-Encoding: base64\r\n\r\n";
    mime += zeilenweise(text.toUtf8().toBase64());
    return mime;
}
