/*
 * Builds a modal dialog from a Blatt and hands the answer back as a number. The constructor lays
 * out heading, course line, rows if there are any, and buttons; a pressed button ends the dialog
 * with its own code. Escape goes through reject(), which uses the code picked once at
 * construction. Fensterfrage::frage blocks in exec() until one of these codes arrives.
 */
#include "Blattdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Blattdialog::Blattdialog(const Blatt& blatt, QWidget* fenster) : QDialog(fenster), flucht_(fluchtcode(blatt))
{
    // The edit asks before it changes anything and acts on what it saw: while the question is
    // open, no other window (the main window's undo included) may change the school.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(titel(blatt));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(blatt.ueberschrift, this);
    // Plain text keeps QLabel from reading a "<" or "&" in the data as markup.
    kopf->setTextFormat(Qt::PlainText);
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    layout->addWidget(kopf);
    auto* zeile = new QLabel(blatt.kursZeile, this);
    zeile->setTextFormat(Qt::PlainText);
    zeile->setWordWrap(true);
    layout->addWidget(zeile);
    if (!blatt.zeilen.empty()) {
        auto* liste = new QListWidget(this);
        liste->setObjectName(QStringLiteral("zeilen"));
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        QListWidgetItem* markiert = nullptr;
        for (const Blattzeile& z : blatt.zeilen) {
            auto* eintrag = new QListWidgetItem(z.text, liste);
            eintrag->setForeground(z.farbe);
            if (z.ausgewaehlt)
                markiert = eintrag;
        }
        // Only the row the question is about is marked; otherwise none.
        liste->setCurrentItem(markiert);
        if (!markiert)
            liste->clearSelection();
        liste->setMinimumWidth(420);
        layout->addWidget(liste);
    }
    auto* knoepfe = new QDialogButtonBox(this);
    for (const Blattknopf& k : blatt.knoepfe) {
        QPushButton* b = knoepfe->addButton(k.titel, QDialogButtonBox::ActionRole);
        // Push buttons in a QDialog are auto-default by themselves, so Enter would press whichever
        // has the focus; this leaves Enter to the standard button.
        b->setDefault(k.standard);
        b->setAutoDefault(k.standard);
        const int code = k.code;
        connect(b, &QPushButton::clicked, this, [this, code] { done(code); });
    }
    layout->addWidget(knoepfe);
}

int Blattdialog::fluchtcode(const Blatt& blatt)
{
    // The titles are searched to the end before a default counts: with a standard button of code 1
    // followed by "Abbrechen" of code 0, the result is 0.
    for (const Blattknopf& k : blatt.knoepfe)
        if (k.titel == QStringLiteral("Abbrechen"))
            return k.code;
    for (const Blattknopf& k : blatt.knoepfe)
        if (k.standard)
            return k.code;
    return blatt.knoepfe.empty() ? antwort::abbrechen : blatt.knoepfe.front().code;
}

QString Blattdialog::titel(const Blatt& blatt)
{
    if (!blatt.titel.isEmpty())
        return blatt.titel;
    switch (blatt.art) {
    case Blattart::kopplung: return QStringLiteral("Gekoppelte Stunde");
    case Blattart::raumtausch: return QStringLiteral("Raumtausch");
    case Blattart::stundentausch: return QStringLiteral("Stundentausch");
    default: return QStringLiteral("Konflikte");
    }
}

// QDialog's own reject() would end with 0 whatever codes this sheet uses.
void Blattdialog::reject()
{
    done(flucht_);
}

int Fensterfrage::frage(const Blatt& blatt)
{
    Blattdialog dialog(blatt, fenster_);
    return dialog.exec();
}
