#pragma once

#include <QString>

struct Mailnachricht;

// Hands a composed mail to a mail program. True only when the program said it took the mail;
// otherwise `fehler` tells why.
class Mailversand {
public:
    virtual ~Mailversand() = default;
    virtual bool sende(const Mailnachricht& nachricht, QString& fehler) = 0;
    // What the log says of a mail the program took: sent, or only handed on for the planner to send.
    virtual QString erfolg() const { return QStringLiteral("gesendet"); }
};

// The local mail transfer agent: "sendmail -i -- ADDRESS", the message on standard input, no
// shell between.
class SendmailVersand : public Mailversand {
public:
    explicit SendmailVersand(QString programm = QStringLiteral("sendmail"));
    bool sende(const Mailnachricht& nachricht, QString& fehler) override;

private:
    QString programm_;
};

// The desktop's mail composer ("xdg-email"), shown to the planner, who sends each mail himself.
class XdgEmailVersand : public Mailversand {
public:
    bool sende(const Mailnachricht& nachricht, QString& fehler) override;
    QString erfolg() const override { return QStringLiteral("an das Mailprogramm übergeben"); }
};
