#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QDialog>

#include <memory>

class Mailversand;
class QPlainTextEdit;
class QPushButton;
class Vertretungsbenachrichtigung;

// The log of the mail to the substitutes of a day, shown at once and filled as each mail is
// handed over; the mails go out from the event loop, so no window waits on the mail program.
// Its button stops the mails still to go while they go, and closes the window once they are
// through. Closing the window stops them too.
class Mailprotokoll : public QDialog {
    Q_OBJECT
public:
    Mailprotokoll(QWidget* eltern, const Schule* schule, std::unique_ptr<Mailversand> versand,
                  int zeitlimitMs = 60000);
    ~Mailprotokoll() override;

    // Composes the mails of the day from the school now and starts handing them over.
    void sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage);
    const Vertretungsbenachrichtigung& benachrichtigung() const { return *benachrichtigung_; }
    QString text() const;

private:
    void beendet();

    std::unique_ptr<Mailversand> versand_;
    std::unique_ptr<Vertretungsbenachrichtigung> benachrichtigung_;
    QPlainTextEdit* text_;
    QPushButton* knopf_;
};
