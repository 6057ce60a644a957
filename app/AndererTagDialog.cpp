/*
 * Builds a German month calendar with two buttons, and frage() runs it on the stack and reads the
 * day from the calendar after exec() has returned but before the dialog is destroyed.
 */
#include "AndererTagDialog.h"

#include "Kalender.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

AndererTagDialog::AndererTagDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Anderer Tag"));
    auto* layout = new QVBoxLayout(this);
    kalender_ = new QCalendarWidget(this);
    // Month and weekday names follow the widget's locale, not the installed translator.
    kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender_->setFirstDayOfWeek(Qt::Monday);
    kalender_->setGridVisible(true);
    kalender_->setSelectedDate(Kalender::heute());
    layout->addWidget(kalender_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // button() finds these two only because both were requested on construction; otherwise it
    // returns null.
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QDate AndererTagDialog::datum() const
{
    return kalender_->selectedDate();
}

std::optional<QDate> AndererTagDialog::frage(QWidget* parent)
{
    AndererTagDialog dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Escape and the window's close button end in reject() too, so they count as cancelling.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.datum();
}
