#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

struct Exportdatei;

// The encoding a planner chooses for an export file, stored as a number: 0 UTF-8 without
// byte-order mark, 1 UTF-16 in the machine's byte order with a byte-order mark, any other value
// Windows-1252.
class Textkodierung {
public:
    enum Art { Utf8, Utf16, Windows1252 };

    explicit Textkodierung(int gespeichert)
        : art_(gespeichert == 0 ? Utf8 : gespeichert == 1 ? Utf16 : Windows1252) {}

    Art art() const { return art_; }
    // The name a page's meta line or an XML declaration gives it.
    QString htmlName() const;
    QString xmlName() const;

    // The bytes of a text. Characters Windows-1252 lacks become '?' and are collected once each in
    // `fehlend`; callers of HTML and XML escape them as character references before.
    QByteArray kodiere(QStringView text, QString* fehlend = nullptr) const;
    // Replaces every character the encoding lacks by a numeric character reference, so that a
    // page or XML file loses nothing in Windows-1252.
    QString mitZeichenreferenzen(const QString& text) const;

    // The file of an exported text. XML and HTML keep every character as a reference; other
    // texts name the characters they lack, which stand as '?' then.
    Exportdatei datei(const QString& text, bool mitReferenzen) const;

private:
    Art art_;
};
