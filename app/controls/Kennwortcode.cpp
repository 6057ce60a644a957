/*
 * Turns a password into its storable text and checks a password against such a text. erzeuge
 * derives a key with pbkdf2 and joins it with its parameters; passt takes the text apart with
 * lies, derives a key again with the stored salt and count, and compares both keys with gleich.
 * Since the count travels with the key, changing standardIterationen leaves stored passwords
 * valid.
 */
#include "Kennwortcode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString praefix = QStringLiteral("pbkdf2-sha256");
// Must stay a multiple of 4, because the salt is filled in 32-bit words, and at least 8, because
// lies refuses shorter salts.
constexpr int salzLaenge = 16;
// A stored count outside these bounds is not ours: too few would be weak, too many would let an
// edited preference file stall the start of the program.
constexpr int minIterationen = 1000;
constexpr int maxIterationen = 5000000;

} // namespace

QByteArray Kennwortcode::pbkdf2(const QByteArray& kennwort, const QByteArray& salz, int iterationen, int laenge)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, kennwort);
    QByteArray ergebnis;
    // Each block yields 32 bytes, so a 32-byte key takes one pass; a length of 40 would take two
    // and cut the 64 bytes to 40.
    for (quint32 block = 1; ergebnis.size() < laenge; ++block) {
        QByteArray zaehler(4, '\0');
        // The block number goes in with its highest byte first: block 1 becomes 00 00 00 01.
        for (int i = 0; i < 4; ++i)
            zaehler[i] = static_cast<char>((block >> (24 - 8 * i)) & 0xFF);
        hmac.reset();
        hmac.addData(salz);
        hmac.addData(zaehler);
        QByteArray u = hmac.result();
        QByteArray t = u;
        // Starts at 1 because the HMAC over salt and counter was already the first iteration.
        // reset() keeps the key, so each round only feeds in the previous result.
        for (int n = 1; n < iterationen; ++n) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = static_cast<char>(t[i] ^ u[i]);
        }
        ergebnis += t;
    }
    return ergebnis.left(laenge);
}

QString Kennwortcode::erzeuge(const QString& kennwort, int iterationen)
{
    QByteArray salz(salzLaenge, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), salzLaenge / 4);
    return erzeuge(kennwort, salz, iterationen);
}

// A count outside minIterationen to maxIterationen gives a text that lies, and so passt, will
// refuse.
QString Kennwortcode::erzeuge(const QString& kennwort, const QByteArray& salz, int iterationen)
{
    const QByteArray schluessel = pbkdf2(kennwort.toUtf8(), salz, iterationen, schluesselLaenge);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(praefix)
        .arg(iterationen)
        .arg(QString::fromLatin1(salz.toBase64()), QString::fromLatin1(schluessel.toBase64()));
}

bool Kennwortcode::passt(const QString& kennwort, const QString& gespeichert)
{
    Form form;
    if (!lies(gespeichert, form))
        return false;
    return gleich(pbkdf2(kennwort.toUtf8(), form.salz, form.iterationen, schluesselLaenge), form.schluessel);
}

bool Kennwortcode::istGueltig(const QString& gespeichert)
{
    Form form;
    return lies(gespeichert, form);
}

bool Kennwortcode::lies(const QString& gespeichert, Form& form)
{
    // Base64 contains no '$', so a well-formed text splits into exactly four parts.
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    if (teile.size() != 4 || teile[0] != praefix)
        return false;
    bool zahl = false;
    form.iterationen = teile[1].toInt(&zahl);
    if (!zahl || form.iterationen < minIterationen || form.iterationen > maxIterationen)
        return false;
    // Strict decoding makes a damaged character an error; the default would skip it and produce
    // other bytes.
    const auto streng = QByteArray::AbortOnBase64DecodingErrors;
    const auto salz = QByteArray::fromBase64Encoding(teile[2].toLatin1(), streng);
    const auto schluessel = QByteArray::fromBase64Encoding(teile[3].toLatin1(), streng);
    if (!salz || !schluessel || salz.decoded.size() < 8 || schluessel.decoded.size() != schluesselLaenge)
        return false;
    form.salz = salz.decoded;
    form.schluessel = schluessel.decoded;
    return true;
}

// Looks at every byte whatever the first difference, so that the time taken tells nothing.
bool Kennwortcode::gleich(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes; a single one leaves the value nonzero.
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}
