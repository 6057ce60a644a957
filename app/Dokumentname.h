#pragma once

#include <QObject>
#include <QString>

namespace store {
class Context;
}

// The name under which the user knows the document ("Ohne Titel" or the file's name), kept beside
// the school so that every window of it can put the name into its title and follow a "Sichern unter".
class Dokumentname : public QObject {
    Q_OBJECT
public:
    explicit Dokumentname(store::Context&) {}

    const QString& text() const { return text_; }
    void setze(const QString& text);

signals:
    void geaendert(const QString& text);

private:
    QString text_ = QStringLiteral("Ohne Titel");
};
