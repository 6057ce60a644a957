/*
 * Holds the preferences in the hash m_werte, backed by the QSettings object m_datei unless they
 * are kept in memory only, with m_sperre guarding both. oeffne fills the hash with every key of
 * the file. The typed lies methods fetch the raw value through wert and then convert and check it,
 * so a damaged entry is caught on reading, not on loading. setze and entferne end in schreibe,
 * which changes hash and file under the lock and then raises the signal that beobachte connects
 * to.
 */
#include "Einstellungen.h"

#include "Einstellungssignal.h"
#include "Kalender.h"
#include "Startwerte.h"

#include <QSettings>

#include <mutex>
#include <optional>

namespace {

// Set by verwendeDatei before the first use, so that a test run never opens
// the user's own preferences, not even to read them.
std::optional<QString>& vorgegebeneDatei()
{
    // No value stands for the user's own file, an empty path for memory only. Being local to the
    // function, the variable exists from the first call, whatever the order in which other statics
    // are built.
    static std::optional<QString> pfad;
    return pfad;
}

bool istText(const QVariant& wert)
{
    const int typ = wert.typeId();
    return typ == QMetaType::QString || typ == QMetaType::QByteArray;
}

// QSettings gives back every plain value of its file as text, so numbers
// and flags are accepted in either form.
std::optional<int> alsZahl(const QVariant& wert)
{
    if (!wert.isValid())
        return std::nullopt;
    if (wert.typeId() == QMetaType::Bool)
        return wert.toBool() ? 1 : 0;
    if (istText(wert)) {
        // Kept in a variable because the view below points into it. The words need their own
        // check, as toInt fails on "true".
        const QString text = wert.toString();
        const QStringView t = QStringView(text).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
    }
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok ? std::optional<int>(zahl) : std::nullopt;
}

int imBereich(const Praeferenz& p, int zahl)
{
    if (p.typ == Praeferenz::Typ::Maske16) {
        // A mask written as a signed 16-bit number comes back negative: -1 becomes 65535 and
        // -65536 becomes 0. Anything still outside 16 bits gives the start value.
        if (zahl < 0 && zahl >= -0x10000)
            zahl += 0x10000;
        return zahl >= 0 && zahl <= 0xFFFF ? zahl : p.startZahl;
    }
    if (p.hatBereich() && (zahl < p.min || zahl > p.max))
        return p.startZahl;
    return zahl;
}

} // namespace

Einstellungen& Einstellungen::instanz()
{
    static Einstellungen e;
    return e;
}

Einstellungen::Einstellungen()
    : m_signal(std::make_unique<Einstellungssignal>())
{
    if (vorgegebeneDatei())
        oeffne(*vorgegebeneDatei(), false);
    else
        oeffne(QString(), true);
}

Einstellungen::~Einstellungen() = default;

void Einstellungen::verwendeDatei(const QString& pfad)
{
    // Set before the first use, the constructor already opens this file;
    // reading it once more then costs nothing worth saving.
    vorgegebeneDatei() = pfad;
    instanz().oeffne(pfad, false);
}

void Einstellungen::oeffne(const QString& pfad, bool benutzerDatei)
{
    std::unique_ptr<QSettings> datei;
    if (benutzerDatei)
        datei = std::make_unique<QSettings>(QStringLiteral("Tavo"), QStringLiteral("Tavo"));
    else if (!pfad.isEmpty())
        datei = std::make_unique<QSettings>(pfad, QSettings::IniFormat);

    QHash<QString, QVariant> werte;
    if (datei) {
        const QStringList schluessel = datei->allKeys();
        for (const QString& s : schluessel)
            werte.insert(s, datei->value(s));
    }

    // The new file was read before taking the lock, so readers wait only for the exchange. The old
    // file is synced first, so that its pending changes are written before it is dropped. No
    // signal is raised, so observers do not hear of a switch.
    std::unique_lock sperre(m_sperre);
    if (m_datei)
        m_datei->sync();
    m_datei = std::move(datei);
    m_werte = std::move(werte);
}

QVariant Einstellungen::wert(const Praeferenz& s) const
{
    std::shared_lock sperre(m_sperre);
    const auto it = m_werte.constFind(s.schluessel());
    if (it != m_werte.cend())
        return *it;
    // A registered default is read while nothing is stored, and never written.
    return s.bedingung == Praeferenz::Start::Registriert ? s.start() : QVariant();
}

void Einstellungen::schreibe(const Praeferenz& s, const QVariant& wert)
{
    const QString name = s.schluessel();
    {
        std::unique_lock sperre(m_sperre);
        if (!wert.isValid()) {
            m_werte.remove(name);
            if (m_datei)
                m_datei->remove(name);
        } else {
            m_werte.insert(name, wert);
            if (m_datei)
                m_datei->setValue(name, wert);
        }
    }
    // Raised after the lock is released: an observer called directly will often read the
    // preference, and taking the lock again on the same thread would hang. The signal comes even
    // when the value is unchanged.
    emit m_signal->geaendert(name);
}

void Einstellungen::entferne(const Praeferenz& s)
{
    schreibe(s, QVariant());
}

void Einstellungen::beobachte(const QObject* kontext, const Praeferenz& s, std::function<void()> reaktion)
{
    // Each observer hears of every write and filters by name. Passing the context object lets Qt
    // cut the connection when that object is destroyed.
    QObject::connect(m_signal.get(), &Einstellungssignal::geaendert, kontext,
                     [name = s.schluessel(), reaktion = std::move(reaktion)](const QString& geaendert) {
                         if (geaendert == name)
                             reaktion();
                     });
}

bool Einstellungen::enthaelt(const Praeferenz& s) const
{
    std::shared_lock sperre(m_sperre);
    // Looks only at stored values, so a preference that reads as its registered default still
    // counts as missing.
    return m_werte.contains(s.schluessel());
}

bool Einstellungen::lies(const FlagSchluessel& s) const
{
    // Any number but 0 is a set flag, -1 included; unreadable text counts as 0.
    return alsZahl(wert(s)).value_or(0) != 0;
}

int Einstellungen::lies(const ZahlSchluessel& s) const
{
    // A missing or unreadable number is 0 first and is then range-checked, so with a range from 1
    // to 10 it reads as the start value.
    return imBereich(s, rohZahl(s));
}

int Einstellungen::rohZahl(const Praeferenz& s) const
{
    return alsZahl(wert(s)).value_or(0);
}

QString Einstellungen::lies(const TextSchluessel& s) const
{
    const QVariant w = wert(s);
    if (!istText(w))
        return {};
    // A stored empty text must not read like a missing one.
    const QString t = w.toString();
    return t.isNull() ? QStringLiteral("") : t;
}

QDate Einstellungen::lies(const DatumSchluessel& s) const
{
    const QVariant w = wert(s);
    // The copy holds a date as it was set, while a file may give it back as text such as
    // 2024-02-29. Other types and unreadable text give an invalid date.
    switch (w.typeId()) {
    case QMetaType::QDate:
        return w.toDate();
    case QMetaType::QDateTime:
        return w.toDateTime().date();
    case QMetaType::QString:
        return QDate::fromString(w.toString(), Qt::ISODate);
    default:
        return {};
    }
}

QColor Einstellungen::lies(const FarbSchluessel& s) const
{
    const QColor c = rohFarbe(s);
    return c.isValid() ? c : s.start().value<QColor>();
}

QStringList Einstellungen::lies(const ListenSchluessel& s) const
{
    return wert(s).toStringList();
}

QColor Einstellungen::rohFarbe(const Praeferenz& s) const
{
    const QVariant w = wert(s);
    if (w.typeId() == QMetaType::QColor)
        return w.value<QColor>();
    return istText(w) ? QColor::fromString(w.toString()) : QColor();
}

void Einstellungen::setze(const FarbSchluessel& s, const QColor& farbe)
{
    if (!farbe.isValid()) {
        entferne(s);
        return;
    }
    // The short form would drop the alpha value. Red with alpha 128 is stored as #80ff0000, opaque
    // red as #ff0000.
    const auto form = farbe.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb;
    schreibe(s, farbe.name(form));
}

bool Einstellungen::schreibeStartwerte()
{
    Startwerte::schreibe(*this, Kalender::heute());
    return sichern();
}

bool Einstellungen::sichern()
{
    std::unique_lock sperre(m_sperre);
    // Without a file there is nothing that could fail, so keeping values in memory counts as
    // saved.
    if (!m_datei)
        return true;
    // The sync has to come first, since setValue only queues a change and a write error shows in
    // the status afterwards.
    m_datei->sync();
    return m_datei->status() == QSettings::NoError;
}
