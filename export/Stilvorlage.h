#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The style sheet every published page links as "kavelo.css". The planner edits a copy of his
// own in the application's data folder; until he saves one, the read-only default shipped with
// the program serves. Eight colours stand between the marker pairs "/*1*/" … "/*8*/".
class Stilvorlage {
public:
    static constexpr int farbAnzahl = 8;

    // The planner's copy, else the default; empty when neither can be read as UTF-8.
    static std::optional<QString> lade();
    static QString standard();
    // A read-only file shipped with the program ("standard.css", "scroll.js"), read as UTF-8.
    static std::optional<QString> mitgeliefert(const QString& name);
    // Written atomically; the German reason when it failed, else empty.
    static QString speichere(const QString& text);
    static QString pfad();

    // The eight colours from those stored (the preferences `htmlFarbe1` … `htmlFarbe8`); one that
    // is missing or not six hexadecimal digits reads as its default.
    static QStringList farben(const QStringList& gespeichert);
    static QStringList standardFarben();
    static bool istFarbe(const QString& text);

    // The sheet with each marker pair enclosing "#rrggbb;" of its colour; nothing when a marker
    // does not occur exactly twice or a colour is not six hexadecimal digits.
    static std::optional<QString> mitFarben(const QString& text, const QStringList& farben);
};
