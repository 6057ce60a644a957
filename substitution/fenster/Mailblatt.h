#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QMessageBox>

class QAbstractButton;
class QPushButton;

// The mail to the substitute teachers of a day, as the day window and the daily plan's print
// dialog open it by its identifier on themselves: the confirmation (with the template to edit),
// the sending through sendmail or else the desktop's mail program, and the log of what was sent,
// which shows at once beside the sheet and fills as each mail is handed over while the windows go
// on answering.
class Mailblatt : public QMessageBox {
    Q_OBJECT
public:
    Mailblatt(const Schule* schule, const QDate& datum, QWidget* parent = nullptr);

    // Asks until the planner sends or cancels; editing the template asks again afterwards.
    int exec() override;

private:
    void vorlageBearbeiten();
    void sende();

    const Schule* schule_;
    QDate datum_;
    QPushButton* senden_;
    QPushButton* anpassen_;
    // The button of this round; none where the sheet was closed otherwise.
    QAbstractButton* geklickt_ = nullptr;
};
