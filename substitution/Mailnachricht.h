#pragma once

#include <QByteArray>
#include <QString>

// One mail as data: one plain recipient address, the recipient's shown name, subject and text.
struct Mailnachricht {
    QString adresse;
    QString name;
    QString betreff;
    QString text;

    // Exactly one plain address: no display name, no list, no blank or line break, not starting
    // with "-"; anything else is refused rather than handed to a mail program.
    static bool gueltigeAdresse(const QString& adresse);
    // The message in Internet mail form, headers without line breaks, non-ASCII names encoded as
    // headers require, the text in UTF-8.
    QByteArray alsMime() const;
};
