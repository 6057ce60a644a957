#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs `tun` while every message box that comes up is answered with its button `knopf`, and any
// other modal window is handed to `sonst`. Returns each box's text, its informative text on the
// lines below.
inline QStringList beantworte(const QString& knopf, const std::function<void()>& tun,
                              const std::function<void(QWidget*)>& sonst = {})
{
    QStringList gesehen;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        QWidget* aktiv = QApplication::activeModalWidget();
        auto* frage = qobject_cast<QMessageBox*>(aktiv);
        if (!frage) {
            if (aktiv && sonst)
                sonst(aktiv);
            return;
        }
        gesehen << (frage->informativeText().isEmpty() ? frage->text()
                                                       : frage->text() + QLatin1Char('\n') + frage->informativeText());
        for (QAbstractButton* b : frage->buttons())
            if (b->text() == knopf)
                b->click();
    });
    takt.start(0);
    tun();
    return gesehen;
}
