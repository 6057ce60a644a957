#include "Weitereseite.h"

#include "Weitereeinstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <map>
#include <type_traits>

Weitereseite::Weitereseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
{
    auto* raster = new QGridLayout(this);
    std::map<QString, QFormLayout*> gruppen;
    for (const Weitereeinstellung& zeile : weitereeinstellungen::alle()) {
        QFormLayout*& form = gruppen[zeile.gruppe];
        if (!form) {
            // The groups fill two columns side by side, one under the other.
            const int nr = static_cast<int>(gruppen.size()) - 1;
            auto* kasten = new QGroupBox(zeile.gruppe, this);
            form = new QFormLayout(kasten);
            raster->addWidget(kasten, nr / 2, nr % 2);
        }
        QWidget* feld = baue(zeile, form->parentWidget());
        feld->setObjectName(zeile.name());
        if (qobject_cast<QCheckBox*>(feld))
            form->addRow(feld);
        else
            form->addRow(zeile.text, feld);
        if (zeile.hinweis)
            form->addRow(QString(), baueHinweis(zeile, form->parentWidget()));
    }
    raster->setRowStretch(raster->rowCount(), 1);
}

QLabel* Weitereseite::baueHinweis(const Weitereeinstellung& zeile, QWidget* eltern)
{
    auto* notiz = new QLabel(eltern);
    notiz->setObjectName(zeile.name() + QStringLiteral("Hinweis"));
    notiz->setWordWrap(true);
    // Two lines kept free, so that the rows below stay put while the note comes and goes.
    notiz->setMinimumHeight(2 * notiz->fontMetrics().lineSpacing());
    notiz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zeigeHinweis(notiz, zeile);
    Einstellungen::instanz().beobachte(notiz, *std::get<const ZahlSchluessel*>(zeile.schluessel),
                                       [this, notiz, &zeile] { zeigeHinweis(notiz, zeile); });
    return notiz;
}

QWidget* Weitereseite::baue(const Weitereeinstellung& zeile, QWidget* eltern)
{
    namespace pb = praeferenzbindung;
    return std::visit(
        [&](const auto* s) -> QWidget* {
            using S = std::remove_cv_t<std::remove_pointer_t<decltype(s)>>;
            if constexpr (std::is_same_v<S, FlagSchluessel>)
                return pb::flag(eltern, *s, zeile.text);
            else if constexpr (std::is_same_v<S, ZahlSchluessel>) {
                if (zeile.wahl.isEmpty())
                    return pb::zahl(eltern, *s);
                return pb::wahl(eltern, *s, zeile.wahl);
            } else
                return pb::text(eltern, *s, zeile.fehler);
        },
        zeile.schluessel);
}

QWidget* Weitereseite::steuerelement(const QString& name) const
{
    return findChild<QWidget*>(name);
}

QLabel* Weitereseite::hinweis(const QString& name) const
{
    return findChild<QLabel*>(name + QStringLiteral("Hinweis"));
}

// The school changed: the notes speak of it as it is now.
void Weitereseite::lade()
{
    for (const Weitereeinstellung& zeile : weitereeinstellungen::alle())
        if (QLabel* notiz = hinweis(zeile.name()))
            zeigeHinweis(notiz, zeile);
}

void Weitereseite::zeigeHinweis(QLabel* notiz, const Weitereeinstellung& zeile) const
{
    const int zahl = Einstellungen::instanz().lies(*std::get<const ZahlSchluessel*>(zeile.schluessel));
    notiz->setText(zeile.hinweis(*schule(), zahl));
}
