#include "StatistikVonBisController.h"

#include "Einstellungen.h"
#include "Kalender.h"
#include "TavoPicker.h"

#include <QFormLayout>
#include <QPushButton>

namespace {

TavoPicker* picker(const DatumSchluessel& schluessel, QWidget* eltern)
{
    auto* p = new TavoPicker(eltern);
    const QDate datum = Einstellungen::instanz().lies(schluessel);
    p->setDate(datum.isValid() ? datum : Kalender::heute());
    QObject::connect(p, &QDateEdit::dateChanged, eltern,
                     [&schluessel](const QDate& d) { Einstellungen::instanz().setze(schluessel, d); });
    return p;
}

} // namespace

StatistikVonBisController::StatistikVonBisController(QWidget* parent)
    : QDialog(parent), von_(picker(praef::depStatistikVon, this)),
      bis_(picker(praef::depStatistikBis, this))
{
    setWindowTitle(QStringLiteral("Statistik"));
    setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Von"), von_);
    form->addRow(QStringLiteral("Bis"), bis_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    form->addRow(ok);
}
