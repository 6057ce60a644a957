#pragma once

#include <QByteArray>
#include <QString>

// The stored form of a password: a salted, iterated PBKDF2-HMAC-SHA-256 key, written as
// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>". The password itself is never kept,
// and the form cannot be turned back into it.
class Kennwortcode {
public:
    static constexpr int standardIterationen = 200000;
    static constexpr int schluesselLaenge = 32;

    // PBKDF2 (RFC 8018) with HMAC-SHA-256.
    static QByteArray pbkdf2(const QByteArray& kennwort, const QByteArray& salz, int iterationen, int laenge);

    // The stored form of a password with a fresh random salt.
    static QString erzeuge(const QString& kennwort, int iterationen = standardIterationen);
    static QString erzeuge(const QString& kennwort, const QByteArray& salz, int iterationen);

    // Whether the password matches the stored form. A stored value that does not have the form
    // matches no password at all.
    static bool passt(const QString& kennwort, const QString& gespeichert);
    static bool istGueltig(const QString& gespeichert);

private:
    struct Form {
        int iterationen = 0;
        QByteArray salz;
        QByteArray schluessel;
    };
    static bool lies(const QString& gespeichert, Form& form);
    static bool gleich(const QByteArray& a, const QByteArray& b);
};
