/*
 * Asks for a range of days in a window-modal dialog, with two date fields obtained from
 * praeferenzbindung for the preferences of start and end.
 */
#include "StatistikVonBisController.h"

#include "Praeferenzbindung.h"
#include "TavoPicker.h"

#include <QFormLayout>
#include <QPushButton>

StatistikVonBisController::StatistikVonBisController(QWidget* parent)
    : QDialog(parent), von_(praeferenzbindung::datum(this, praef::depStatistikVon)),
      bis_(praeferenzbindung::datum(this, praef::depStatistikBis))
{
    setWindowTitle(QStringLiteral("Statistik"));
    setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Von"), von_);
    form->addRow(QStringLiteral("Bis"), bis_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    // Result 1 equals QDialog::Accepted; leaving the dialog with Escape gives 0 instead.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    form->addRow(ok);
}
