/*
 * Edits the style sheet as plain text. The editor's content is a draft until okAction() saves it:
 * the "Standard" button replaces the text in the editor, and Cancel still leaves the saved sheet
 * untouched.
 */
#include "Stilvorlagendialog.h"

#include "Stilvorlage.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Stilvorlagendialog::Stilvorlagendialog(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Stylesheet bearbeiten"));
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // When no sheet can be loaded, the editor starts with the default text; it isn't saved before
    // OK.
    text_->setPlainText(Stilvorlage::lade().value_or(Stilvorlage::standard()));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Buttons with the reset or help role don't accept or reject the dialog, so it stays open
    // after a click on them.
    auto* standard = knoepfe->addButton(QStringLiteral("Standard"), QDialogButtonBox::ResetRole);
    auto* farbnamen = knoepfe->addButton(QStringLiteral("Farbnamen …"), QDialogButtonBox::HelpRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Stilvorlagendialog::okAction);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(standard, &QPushButton::clicked, this, &Stilvorlagendialog::standardAction);
    connect(farbnamen, &QPushButton::clicked, this, [] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://developer.mozilla.org/de/docs/Web/CSS/named-color")));
    });
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_);
    spalte->addWidget(knoepfe);
    resize(640, 520);
}

void Stilvorlagendialog::standardAction()
{
    text_->setPlainText(Stilvorlage::standard());
}

void Stilvorlagendialog::okAction()
{
    const QString fehler = Stilvorlage::speichere(text_->toPlainText());
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Das Stylesheet wurde nicht gespeichert."), fehler);
        // The dialog stays open after a failure, so the planner's edits aren't lost and can be
        // saved again.
        return;
    }
    accept();
}
