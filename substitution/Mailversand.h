#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
struct Mailnachricht;

// Hands a composed mail to a mail program without waiting for it: `sende` returns at once and
// `ende` follows from the event loop, true only when the program said it took the mail, else
// with the German reason why not.
class Mailversand {
public:
    using Ende = std::function<void(bool genommen, const QString& fehler)>;

    virtual ~Mailversand() = default;
    // One mail at a time; a transport that knows the answer at once may call `ende` before it returns.
    virtual void sende(const Mailnachricht& nachricht, Ende ende) = 0;
    // Gives up the mail being handed over; its `ende` never comes.
    virtual void abbrechen() {}
    // What the log says of a mail the program took: sent, or only handed on for the planner to send.
    virtual QString erfolg() const { return QStringLiteral("gesendet"); }
};

// A mail program started for each mail with its arguments as a list, no shell between, the
// message on its standard input; it took the mail when it ended normally with 0.
class Programmversand : public Mailversand {
public:
    Programmversand();
    ~Programmversand() override;
    void abbrechen() override;

protected:
    void starte(const QString& programm, const QStringList& argumente, const QByteArray& eingabe, Ende ende);
    // Refuses an address that is not one plain address before any program sees it.
    static bool adresseGut(const Mailnachricht& nachricht, const Ende& ende);

private:
    std::unique_ptr<QProcess> prozess_;
};

// The local mail transfer agent: "sendmail -i -- ADDRESS", the message on standard input.
class SendmailVersand : public Programmversand {
public:
    explicit SendmailVersand(QString programm = QStringLiteral("sendmail"));
    void sende(const Mailnachricht& nachricht, Ende ende) override;

private:
    QString programm_;
};

// The desktop's mail composer ("xdg-email"), shown to the planner, who sends each mail himself.
class XdgEmailVersand : public Programmversand {
public:
    void sende(const Mailnachricht& nachricht, Ende ende) override;
    QString erfolg() const override { return QStringLiteral("an das Mailprogramm übergeben"); }
};
