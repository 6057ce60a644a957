#pragma once

#include <QString>

// The lines of the exported XML files: every tag and every value on a line of its own, ended by
// CR LF, without indentation.
class Xmltext {
public:
    // "&", "<" and ">" escaped; characters XML 1.0 forbids (controls other than tab, line feed
    // and carriage return, lone surrogates, U+FFFE and U+FFFF) are dropped, so that every file parses.
    static QString sauber(const QString& text);
    static QString deklaration(const QString& kodierung);

    explicit Xmltext(QString& ziel) : s_(ziel) {}
    void auf(const char* tag) { zeile(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>')); }
    void zu(const char* tag) { zeile(QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>')); }
    void leer(const char* tag) { zeile(QLatin1Char('<') + QLatin1String(tag) + QLatin1String("/>")); }
    void text(const QString& wert) { zeile(sauber(wert)); }
    void zahl(long long wert) { zeile(QString::number(wert)); }
    void feld(const char* tag, const QString& wert);
    void feld(const char* tag, long long wert);
    void zeile(const QString& z) { s_ += z + QLatin1String("\r\n"); }

private:
    QString& s_;
};
