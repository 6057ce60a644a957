/*
 * Connects a table of abbreviations with the list model that does the work on the elements. The
 * radio buttons choose the kind through `zeigeArt`, which switches the model and the button texts
 * together; creating, deleting and sorting are passed on to the model. While an abbreviation is
 * edited, the delegate reports each typed change to `pruefe`, which shows or hides the red
 * message, and closing the editor clears it. The model must exist before the widgets are built,
 * and the widgets before a kind is shown.
 */
#include "KuerzelFenster.h"

#include "Elementarten.h"
#include "Fenstermenge.h"
#include "Hinweisknopf.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Kuerzelliste.h"
#include "Records.h"
#include "Rueckfrage.h"
#include "Zeilenwahl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Hands every keystroke in an abbreviation cell to the window's duplicate check.
class KuerzelDelegate : public QStyledItemDelegate {
public:
    KuerzelDelegate(KuerzelFenster* fenster) : QStyledItemDelegate(fenster), fenster_(fenster) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The default editor for text is a line edit; the cast skips other editors. `textEdited`
        // reports typing only, so filling the editor with the present abbreviation raises no
        // warning.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* feld = qobject_cast<QLineEdit*>(editor); feld && index.column() == Kuerzelliste::KuerzelSpalte)
            QObject::connect(feld, &QLineEdit::textEdited, fenster_, &KuerzelFenster::pruefe);
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Runs whether the edit was accepted or cancelled. The null string tells `pruefe` to hide
        // the message, which would otherwise outlast the editor.
        fenster_->pruefe(QString());
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    KuerzelFenster* fenster_;
};

} // namespace

KuerzelFenster::KuerzelFenster(Schule* schule, int zeile, QWidget* parent) : Dokumentfenster(schule, parent)
{
    setObjectName(fensterkennung::kuerzel);
    setzeTitel(QStringLiteral("Kürzelverwaltung"));
    liste_ = new Kuerzelliste(*schule, this);
    baueListe();
    // A negative row means that none was given and falls back to row 0.
    zeigeArt(zeile < 0 ? 0 : zeile);
    resize(460, 560);
}

void KuerzelFenster::baueListe()
{
    auto* mitte = new QWidget(this);
    auto* zeile = new QHBoxLayout(mitte);
    auto* links = new QVBoxLayout;
    arten_ = new QButtonGroup(this);
    for (const Elementart& a : elementarten::alle()) {
        auto* knopf = new QRadioButton(a.name, mitte);
        // The button's id is the row of its kind, so `idClicked` can feed `zeigeArt` directly.
        arten_->addButton(knopf, a.zeile);
        links->addWidget(knopf);
    }
    connect(arten_, &QButtonGroup::idClicked, this, &KuerzelFenster::zeigeArt);
    links->addStretch();
    neu_ = new QPushButton(mitte);
    loeschen_ = new QPushButton(mitte);
    auto* sortieren = new QPushButton(QStringLiteral("Sortieren"), mitte);
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), mitte);
    // Printing is offered only if a print window is registered when this window is built; a later
    // registration does not enable the button.
    drucken->setEnabled(Fensterfabrik::instanz().hatSchulfenster(fensterkennung::kuerzelDruck));
    connect(neu_, &QPushButton::clicked, this, &KuerzelFenster::neu);
    connect(loeschen_, &QPushButton::clicked, this, &KuerzelFenster::loesche);
    connect(sortieren, &QPushButton::clicked, this, &KuerzelFenster::sortiere);
    connect(drucken, &QPushButton::clicked, this, [this] {
        // The factory may return null, in which case nothing opens. The dialog is entered in the
        // set of windows before it is shown.
        if (QWidget* dialog = Fensterfabrik::instanz().schulfenster(fensterkennung::kuerzelDruck, schule(), {})) {
            context().service<Fenstermenge>().anmelden(schule(), dialog, fensterkennung::kuerzelDruck);
            dialog->show();
        }
    });
    auto* hinweis = new Hinweisknopf(
        QStringLiteral("Ein neues Element steht in der ersten Zeile; ein Doppelklick auf ein Kürzel ändert es. "
                       "In der Reihenfolge dieser Liste zeigen alle Fenster die Elemente: ziehen Sie Zeilen an "
                       "ihren neuen Platz oder ordnen Sie mit „Sortieren“ nach dem Alphabet."),
        mitte);
    for (QWidget* w : std::initializer_list<QWidget*>{neu_, loeschen_, sortieren, drucken, hinweis})
        links->addWidget(w);
    zeile->addLayout(links);

    auto* rechts = new QVBoxLayout;
    tabelle_ = new QTableView(mitte);
    tabelle_->setModel(liste_);
    tabelle_->setItemDelegate(new KuerzelDelegate(this));
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tabelle_->setDragEnabled(true);
    tabelle_->setAcceptDrops(true);
    tabelle_->setDropIndicatorShown(true);
    tabelle_->setDragDropMode(QAbstractItemView::DragDrop);
    // Without overwriting, a drop aims between rows, as reordering needs, instead of at the
    // contents of a cell.
    tabelle_->setDragDropOverwriteMode(false);
    tabelle_->setDefaultDropAction(Qt::MoveAction);
    tabelle_->viewport()->setCursor(Qt::OpenHandCursor);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    connect(tabelle_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { loeschen_->setEnabled(tabelle_->selectionModel()->hasSelection()); });
    // Qt clears the selection on a model reset without emitting `selectionChanged`, so the
    // connection above would leave the delete button enabled with nothing selected.
    connect(liste_, &QAbstractItemModel::modelReset, this, [this] { loeschen_->setEnabled(false); });
    rechts->addWidget(tabelle_);
    meldung_ = new QLabel(mitte);
    meldung_->setStyleSheet(QStringLiteral("color: red"));
    meldung_->hide();
    rechts->addWidget(meldung_);
    zeile->addLayout(rechts, 1);
    setCentralWidget(mitte);
}

void KuerzelFenster::zeigeArt(int zeile)
{
    const Elementart& art = elementarten::zurZeile(zeile);
    // `setChecked` does not emit `idClicked`, so this does not call `zeigeArt` again. It is needed
    // when the kind comes from the constructor or another caller instead of a click.
    arten_->button(art.zeile)->setChecked(true);
    liste_->setArt(art.zeile);
    neu_->setText(art.neuTitel);
    loeschen_->setText(art.loeschTitel);
    loeschen_->setEnabled(false);
}

void KuerzelFenster::neu()
{
    liste_->neu();
    // The new element stands in row 0. The timer below is tied to this window, so nothing runs if
    // the window is destroyed within the 200 ms.
    tabelle_->selectRow(0);
    // After the list has shown the new row.
    QTimer::singleShot(200, this, &KuerzelFenster::beginneBearbeitung);
}

void KuerzelFenster::beginneBearbeitung()
{
    // The list may be empty by the time the timer fires; the index is then invalid and no editing
    // starts.
    const QModelIndex erste = liste_->index(0, Kuerzelliste::KuerzelSpalte);
    if (!erste.isValid())
        return;
    // Must come before `edit`, because `pruefe` takes the current index as the row being edited.
    tabelle_->setCurrentIndex(erste);
    tabelle_->edit(erste); // the view selects the text of a line editor it opens
}

void KuerzelFenster::loesche()
{
    // The model decides when to ask and calls back with the element concerned; the window only
    // supplies the question and translates the answer.
    liste_->loesche(zeilenwahl::zeilen(*tabelle_), [this](const Element& e) {
        switch (rueckfrage(this, QStringLiteral("Zu %1 gibt es schon gesetzte Stunden in den Plänen.").arg(e.kuerzel()),
                           QStringLiteral("Sollen diese Stunden aus den Plänen gelöscht werden?"),
                           {QStringLiteral("Ja"), QStringLiteral("Alle löschen"), QStringLiteral("Nein")}, 0)) {
        // Answers are indexes into the button list: 0 is "Ja", 1 "Alle löschen". Every other
        // result counts as "Nein" and so keeps the set hours from being deleted by accident.
        case 0: return elementloeschung::Antwort::Ja;
        case 1: return elementloeschung::Antwort::AlleLoeschen;
        default: return elementloeschung::Antwort::Nein;
        }
    });
}

void KuerzelFenster::sortiere()
{
    liste_->sortiere();
}

void KuerzelFenster::pruefe(const QString& getippt)
{
    const QModelIndex bearbeitet = tabelle_->currentIndex();
    // A null string skips the lookup and leaves `doppelt` empty, which hides the message just as
    // an unused abbreviation does.
    const QString doppelt = getippt.isNull() ? QString() : liste_->doppeltesKuerzel(getippt, bearbeitet.row());
    if (doppelt.isEmpty()) {
        meldung_->hide();
        return;
    }
    // Beeps on every typed change that leaves a duplicate: if "Ma" and "Mai" are both taken,
    // typing "Mai" beeps at the second and third letter.
    QApplication::beep();
    meldung_->setText(QStringLiteral("Kürzel %1 ist schon vergeben.").arg(doppelt));
    meldung_->show();
}

Fensterangaben KuerzelFenster::fensterangaben() const
{
    Fensterangaben angaben;
    // `zeile` is the field the registered makers pass to the constructor, so a window rebuilt from
    // these details opens on the same kind.
    angaben.zeile = liste_->art();
    return angaben;
}

// The list follows the school by itself; nothing else here shows data.
void KuerzelFenster::aktualisiere(const store::ChangeSet&) {}
