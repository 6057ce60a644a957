/*
 * Assembles a chooser window around a KuerzelMatrix. The constructor lays the elements out in a
 * KuerzelListe, finds a cell size, hands both to the matrix and fits the window to the resulting
 * grid; subclasses vary this only through Aufbau, the title function and the preselection. The
 * selection itself lives in the matrix, and the getters here translate its selected cells into
 * elements after exec() has returned.
 */
#include "KuerzelDialog.h"

#include "Element.h"
#include "KuerzelMatrix.h"
#include "Schule.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Falls back to the application font when there is no school, no stored font, or a stored text
// that fromString cannot read.
QFont kuerzelSchrift(const Schule* schule)
{
    QFont schrift = QApplication::font();
    if (schule && !schule->kuerzelSchrift().isEmpty()) {
        QFont gespeichert;
        if (gespeichert.fromString(schule->kuerzelSchrift()))
            schrift = gespeichert;
    }
    return schrift;
}

// The window says which kind is chosen from: the kind of the offered elements.
QString fensterTitel(const std::vector<Element*>& menge)
{
    // Null entries are passed over, and the first real element speaks for the whole set; an empty
    // set gets the neutral title.
    const auto it = std::find_if(menge.begin(), menge.end(), [](const Element* e) { return e != nullptr; });
    if (it == menge.end())
        return QStringLiteral("Auswahl");
    switch ((*it)->art()) {
    case Element::LehrerArt: return QStringLiteral("Lehrer wählen");
    case Element::KlasseArt: return QStringLiteral("Klassen wählen");
    case Element::KopplungArt: return QStringLiteral("Kopplungen wählen");
    case Element::FachArt: return QStringLiteral("Fächer wählen");
    case Element::RaumArt: return QStringLiteral("Räume wählen");
    default: return QStringLiteral("UV-Tabellen wählen");
    }
}

} // namespace

// The element must not be null.
QString kuerzelTitel(const Element* element)
{
    return element->kuerzel();
}

KuerzelDialog::KuerzelDialog(const Schule* schule, std::vector<Element*> menge, const std::vector<Element*>& vorwahl,
                             const KuerzelTitel& titel, const Aufbau& aufbau, QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // The title has to be taken before the next line moves the set into the list.
    setWindowTitle(fensterTitel(menge));
    KuerzelListe liste(std::move(menge), aufbau.art, titel, vorwahl);
    const QFont schrift = kuerzelSchrift(schule);
    QSizeF zelle;
    if (aufbau.zelle) {
        zelle = *aufbau.zelle;
    } else {
        std::vector<QString> titelListe;
        // The cell "ohne" has no element and is left out of the measuring, so a chooser that
        // offers it needs a start text or a fixed size wide enough for it.
        for (const KuerzelZelle& z : liste.zellen())
            if (z.element)
                titelListe.push_back(z.titel);
        const QFontMetricsF metrik(schrift);
        zelle = KuerzelListe::zellGroesse(aufbau.start, titelListe, aufbau.zugabe, [&](const QString& text) {
            return metrik.size(Qt::TextSingleLine, text);
        });
    }
    // The list is moved away here, so everything measured from it comes before this line.
    matrix_ = new KuerzelMatrix(std::move(liste), aufbau.mehrfach, zelle, schrift);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(matrix_, 0, Qt::AlignHCenter);
    if (aufbau.mehrfach) {
        // A light blue tells the multiple choice from the single one at a glance.
        setAutoFillBackground(true);
        QPalette farben = palette();
        farben.setColor(QPalette::Window, QColor::fromRgbF(0.68f, 0.86f, 1.0f));
        setPalette(farben);
        knoepfeAnlegen(layout);
    } else {
        // The matrix updates its selection before it emits the signal, so the choice can already
        // be read when the dialog ends.
        connect(matrix_, &KuerzelMatrix::gewaehlt, this, [this] { done(1); });
    }
    // The matrix has fixed its size in its own constructor, so this is the full grid even before
    // any layout has run. With the default margin, a grid of 300 by 200 asks for a window of 340
    // by 240.
    const QSize gitter = matrix_->size();
    resize(std::max(aufbau.minBreite, gitter.width() + aufbau.rand.width()), gitter.height() + aufbau.rand.height());
}

void KuerzelDialog::knoepfeAnlegen(QVBoxLayout* layout)
{
    auto* info = new QToolButton;
    info->setText(QStringLiteral("?"));
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    // Makes Enter accept the choice.
    ok->setDefault(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(info);
    zeile->addStretch();
    zeile->addWidget(abbrechen);
    zeile->addWidget(ok);
    layout->addLayout(zeile);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { done(0); });
    connect(info, &QToolButton::clicked, this, [info] {
        QToolTip::showText(info->mapToGlobal(QPoint(0, info->height())), infoText(), info);
    });
}

void KuerzelDialog::setBilder(const std::function<QImage(const Element*)>& bild)
{
    // Cells without an element get an empty image, because the matrix finds a picture by the
    // cell's position in the list; skipping "ohne" would shift every picture by one.
    std::vector<QImage> bilder;
    for (const KuerzelZelle& z : matrix_->liste().zellen())
        bilder.push_back(z.element ? bild(z.element) : QImage());
    matrix_->setBilder(std::move(bilder));
}

const KuerzelZelle* KuerzelDialog::gewaehlteZelle() const
{
    // The returned pointer leads into the matrix's own list and is valid only as long as this
    // dialog.
    const auto zellen = matrix_->ausgewaehlt();
    return zellen.empty() ? nullptr : zellen.front();
}

Element* KuerzelDialog::gewaehltesElement() const
{
    const KuerzelZelle* z = gewaehlteZelle();
    // Null stands for no selection as well as for "ohne"; ohneGewaehlt tells the two apart.
    return z ? z->element : nullptr;
}

bool KuerzelDialog::ohneGewaehlt() const
{
    const KuerzelZelle* z = gewaehlteZelle();
    return z && z->tag == -1;
}

std::vector<Element*> KuerzelDialog::gewaehlteElemente() const
{
    std::vector<Element*> elemente;
    // The order comes from the list, not from the order of the clicks.
    for (const KuerzelZelle* z : matrix_->ausgewaehlt())
        if (z->element)
            elemente.push_back(z->element);
    return elemente;
}

QString KuerzelDialog::infoText()
{
    return QStringLiteral("Klicken Sie die Kürzel an, die Sie wählen möchten; ein zweiter Klick nimmt die Wahl "
                          "zurück. „OK“ übernimmt die Wahl, „Abbrechen“ lässt alles, wie es war.");
}
