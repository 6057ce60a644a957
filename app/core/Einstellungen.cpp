/*
 * Keeps the settings in memory, backed by an optional QSettings file, and reads them by key as
 * flag, number, text, date or colour. Reads go through wert, which looks under a shared lock at
 * the stored values and then at the registered defaults. setzeWert changes memory and file
 * together under the exclusive lock and tells the observers afterwards; sichern syncs the file and
 * reports whether that worked.
 */
#include "Einstellungen.h"

#include "Einstellungssignal.h"
#include "Kalender.h"
#include "Praeferenz.h"
#include "Startwerte.h"

#include <QSettings>
#include <QtDebug>

#include <mutex>
#include <optional>

namespace {

// Set by verwendeDatei before the first use, so that a test run never opens
// the user's own preferences, not even to read them.
std::optional<QString>& vorgegebeneDatei()
{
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
    // The words are tested before toInt, which cannot parse them; case and surrounding blanks do
    // not matter.
    if (istText(wert)) {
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

// A number outside the declared range gives the declared start value, not the nearest bound. A key
// without a declaration passes unchanged.
int imBereich(const Praeferenz* p, int zahl)
{
    if (!p)
        return zahl;
    // A 16-bit mask may be stored as a signed number: adding 0x10000 turns -1 into 0xFFFF and
    // -32768 into 0x8000. What still does not fit 16 bits gives the start value.
    if (p->typ == Praeferenz::Typ::Maske16) {
        if (zahl < 0 && zahl >= -0x10000)
            zahl += 0x10000;
        return zahl >= 0 && zahl <= 0xFFFF ? zahl : p->start.toInt();
    }
    if (p->hatBereich() && (zahl < p->min || zahl > p->max))
        return p->start.toInt();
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
    // With an empty path and no user file, datei stays null: the settings then live in memory
    // only, and sichern reports success.
    if (benutzerDatei)
        datei = std::make_unique<QSettings>(QStringLiteral("Tavo"), QStringLiteral("Tavo"));
    else if (!pfad.isEmpty())
        datei = std::make_unique<QSettings>(pfad, QSettings::IniFormat);

    // The new file is read before the lock is taken, so other threads need not wait for that.
    QHash<QString, QVariant> werte;
    if (datei) {
        const QStringList schluessel = datei->allKeys();
        for (const QString& s : schluessel)
            werte.insert(s, datei->value(s));
    }

    std::unique_lock sperre(m_sperre);
    if (m_datei)
        m_datei->sync();
    m_datei = std::move(datei);
    m_werte = std::move(werte);
    merkeGleichzeitig();
}

// Called with the lock held, after every change of the stored values.
void Einstellungen::merkeGleichzeitig()
{
    // Uses gelesen and not flag, because flag would lock m_sperre again through wert while this
    // thread already holds it.
    m_gleichzeitig = alsZahl(gelesen(QStringLiteral("aktionenGleichzeitig"))).value_or(0) != 0;
}

// Takes no lock itself, so the caller must hold m_sperre, shared or exclusive.
QVariant Einstellungen::gelesen(const QString& schluessel) const
{
    const auto it = m_werte.constFind(schluessel);
    if (it != m_werte.cend())
        return *it;
    // A registered default is read while nothing is stored, and never written.
    const Praeferenz* p = Praeferenzen::finde(schluessel);
    return p && p->bedingung == Praeferenz::Start::Registriert ? p->start : QVariant();
}

// A name nobody declared is most likely mistyped: said once, so that it never reads 0 unnoticed.
const Praeferenz* Einstellungen::deklaration(const QString& schluessel) const
{
    const Praeferenz* p = Praeferenzen::finde(schluessel);
    if (!p) {
        // A mutex of its own guards the set, because this runs before m_sperre is taken and
        // several readers may get here at once.
        std::lock_guard sperre(m_unbekanntSperre);
        if (!m_unbekannt.contains(schluessel)) {
            m_unbekannt.insert(schluessel);
            qWarning("Einstellung ohne Vereinbarung: %s", qPrintable(schluessel));
        }
    }
    return p;
}

QVariant Einstellungen::wert(const QString& schluessel) const
{
    deklaration(schluessel);
    std::shared_lock sperre(m_sperre);
    return gelesen(schluessel);
}

void Einstellungen::setzeWert(const QString& schluessel, const QVariant& wert)
{
    deklaration(schluessel);
    {
        std::unique_lock sperre(m_sperre);
        // An invalid value deletes the key in memory and file, so that a registered default shows
        // through again.
        if (!wert.isValid()) {
            m_werte.remove(schluessel);
            if (m_datei)
                m_datei->remove(schluessel);
        } else {
            m_werte.insert(schluessel, wert);
            if (m_datei)
                m_datei->setValue(schluessel, wert);
        }
        merkeGleichzeitig();
    }
    // Sent after the lock is released, so that a reaction can read or set values without blocking
    // on it. It is sent even when the value has not changed.
    emit m_signal->geaendert(schluessel);
}

bool Einstellungen::speichere(const QString& schluessel, const QVariant& wert)
{
    setzeWert(schluessel, wert);
    return sichern();
}

void Einstellungen::beobachte(const QObject* kontext, const QString& schluessel, std::function<void()> reaktion)
{
    // The signal carries every changed key, hence the comparison. The connection ends when kontext
    // is destroyed.
    QObject::connect(m_signal.get(), &Einstellungssignal::geaendert, kontext,
                     [schluessel, reaktion = std::move(reaktion)](const QString& s) {
                         if (s == schluessel)
                             reaktion();
                     });
}

// Counts stored values only; a registered default that wert would return does not make this true.
bool Einstellungen::enthaelt(const QString& schluessel) const
{
    std::shared_lock sperre(m_sperre);
    return m_werte.contains(schluessel);
}

bool Einstellungen::flag(const QString& schluessel) const
{
    return alsZahl(wert(schluessel)).value_or(0) != 0;
}

// A missing or unreadable value becomes 0 before the range is checked: with a range of 1 to 10 the
// result is the start value.
int Einstellungen::zahl(const QString& schluessel) const
{
    return imBereich(Praeferenzen::finde(schluessel), rohZahl(schluessel));
}

int Einstellungen::rohZahl(const QString& schluessel) const
{
    return alsZahl(wert(schluessel)).value_or(0);
}

QString Einstellungen::text(const QString& schluessel) const
{
    const QVariant w = wert(schluessel);
    if (!istText(w))
        return {};
    // A stored empty text must not read like a missing one.
    const QString t = w.toString();
    return t.isNull() ? QStringLiteral("") : t;
}

QDate Einstellungen::datum(const QString& schluessel) const
{
    const QVariant w = wert(schluessel);
    switch (w.typeId()) {
    case QMetaType::QDate:
        return w.toDate();
    // Takes the day in the value's own time zone, without converting it to local time.
    case QMetaType::QDateTime:
        return w.toDateTime().date();
    case QMetaType::QString:
        return QDate::fromString(w.toString(), Qt::ISODate);
    default:
        return {};
    }
}

QColor Einstellungen::farbe(const QString& schluessel) const
{
    const QColor c = rohFarbe(schluessel);
    const Praeferenz* p = Praeferenzen::finde(schluessel);
    // Falls back to the declared colour when the stored one is missing or unreadable; rohFarbe
    // returns it as invalid instead.
    if (!c.isValid() && p && p->typ == Praeferenz::Typ::Farbe)
        return p->start.value<QColor>();
    return c;
}

QColor Einstellungen::rohFarbe(const QString& schluessel) const
{
    const QVariant w = wert(schluessel);
    if (w.typeId() == QMetaType::QColor)
        return w.value<QColor>();
    return istText(w) ? QColor::fromString(w.toString()) : QColor();
}

void Einstellungen::setzeFarbe(const QString& schluessel, const QColor& farbe)
{
    if (!farbe.isValid()) {
        setzeWert(schluessel, QVariant());
        return;
    }
    // Alpha is written only when it matters: opaque red becomes #ff0000, red with alpha 128
    // becomes #80ff0000.
    const auto form = farbe.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb;
    setzeWert(schluessel, farbe.name(form));
}

bool Einstellungen::schreibeStartwerte()
{
    Startwerte::schreibe(*this, Kalender::heute());
    return sichern();
}

bool Einstellungen::sichern()
{
    std::unique_lock sperre(m_sperre);
    if (!m_datei)
        return true;
    m_datei->sync();
    // sync() returns nothing, so the outcome has to be asked from status().
    return m_datei->status() == QSettings::NoError;
}
