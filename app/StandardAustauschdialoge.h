#pragma once

#include "Austauschdialoge.h"

#include <QPointer>
#include <QWidget>

// The exchange commands' questions and file dialogs as message boxes and file dialogs, modal to
// the main window.
class StandardAustauschdialoge : public Austauschdialoge {
public:
    explicit StandardAustauschdialoge(QWidget* hauptFenster) : hauptFenster_(hauptFenster) {}

    void piep() override;
    void fehler(const QString& text, const QString& info) override;
    void hinweis(const QString& text, const QString& info) override;
    bool frage(const QString& text, const QString& info) override;
    QString oeffnen(const Dateiwahl& wahl) override;
    QString sichern(const Dateiwahl& wahl) override;

private:
    QPointer<QWidget> hauptFenster_;
};
