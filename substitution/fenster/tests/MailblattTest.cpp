#include "Vertretungsschule.h"

#include "Mailblatt.h"
#include "Mailprotokoll.h"
#include "Vertretungsregistrierung.h"
#include "VertretungenFenster.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

class MailblattTest : public Vertretungsschule {};

// The day window's mail button runs the mail sheet, opened by its identifier, on itself for its
// day; editing the template asks again afterwards, and cancelling sends nothing.
TEST_F(MailblattTest, TagesfensterFragtFuerSeinenTagUndAbbrechenSendetNichts)
{
    registriereVertretungsfenster();
    VertretungenFenster fenster(schule, montag);
    QPushButton* mail = nullptr;
    for (QPushButton* knopf : fenster.findChildren<QPushButton*>())
        if (knopf->text() == QStringLiteral("Email …"))
            mail = knopf;
    ASSERT_NE(mail, nullptr);

    QStringList gesehen;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* aktiv = QApplication::activeModalWidget();
        if (auto* blatt = qobject_cast<Mailblatt*>(aktiv)) {
            gesehen << blatt->text();
            EXPECT_EQ(blatt->parentWidget(), &fenster);
            // Return sends, asked again as well.
            const auto* fokus = qobject_cast<QAbstractButton*>(blatt->focusWidget());
            EXPECT_EQ(fokus ? fokus->text() : QString(), QStringLiteral("Senden")) << gesehen.size();
            const QString weiter = gesehen.size() == 1 ? QStringLiteral("Vorlage bearbeiten …") : QStringLiteral("Abbrechen");
            for (QAbstractButton* knopf : blatt->buttons())
                if (knopf->text() == weiter) {
                    // as a mouse click, which gives the button the focus
                    knopf->setFocus();
                    knopf->click();
                }
        } else if (auto* dialog = qobject_cast<QDialog*>(aktiv)) {
            gesehen << QStringLiteral("Editor");
            dialog->reject();
        }
    });
    takt.start(0);
    mail->click();
    takt.stop();

    const QString frage =
        QStringLiteral("Datum: %1").arg(QLocale(QLocale::German, QLocale::Germany).toString(montag, QLocale::LongFormat));
    EXPECT_EQ(gesehen, (QStringList{frage, QStringLiteral("Editor"), frage}));
    EXPECT_TRUE(fenster.findChildren<Mailprotokoll*>().isEmpty());
}

} // namespace
