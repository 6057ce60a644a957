#include "Mailprotokoll.h"

#include "Mailversand.h"
#include "Vertretungsbenachrichtigung.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

Mailprotokoll::Mailprotokoll(QWidget* eltern, const Schule* schule, std::unique_ptr<Mailversand> versand,
                             int zeitlimitMs)
    : QDialog(eltern), versand_(std::move(versand)),
      benachrichtigung_(std::make_unique<Vertretungsbenachrichtigung>(schule, *versand_, zeitlimitMs)),
      text_(new QPlainTextEdit(this)), knopf_(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setWindowTitle(QStringLiteral("Vertretungsmail"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    text_->setReadOnly(true);
    lay->addWidget(text_);
    lay->addWidget(knopf_);
    resize(520, 400);
    connect(benachrichtigung_.get(), &Vertretungsbenachrichtigung::protokolliert, this, [this](const QString& neu) {
        text_->moveCursor(QTextCursor::End);
        text_->insertPlainText(neu);
        text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
    });
    connect(benachrichtigung_.get(), &Vertretungsbenachrichtigung::beendet, this, &Mailprotokoll::beendet);
    connect(knopf_, &QPushButton::clicked, this, [this] {
        if (benachrichtigung_->fertig())
            accept();
        else
            benachrichtigung_->abbrechen();
    });
}

// The mails still waiting go with the window, before the transport they would use (declared first).
Mailprotokoll::~Mailprotokoll() = default;

void Mailprotokoll::sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage)
{
    benachrichtigung_->sende(datum, nurKurzfristig, vorlage);
}

QString Mailprotokoll::text() const
{
    return text_->toPlainText();
}

void Mailprotokoll::beendet()
{
    knopf_->setText(QStringLiteral("Fertig"));
}
