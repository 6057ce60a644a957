#include "Einstellungen.h"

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

} // namespace

Einstellungen& Einstellungen::instanz()
{
    static Einstellungen e;
    return e;
}

Einstellungen::Einstellungen()
    : m_registriert{{QStringLiteral("druckKueMitLe"), true}}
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
    m_gleichzeitig = alsZahl(gelesen(QStringLiteral("aktionenGleichzeitig"))).value_or(0) != 0;
}

QVariant Einstellungen::gelesen(const QString& schluessel) const
{
    const auto it = m_werte.constFind(schluessel);
    if (it != m_werte.cend())
        return *it;
    return m_registriert.value(schluessel);
}

QVariant Einstellungen::wert(const QString& schluessel) const
{
    std::shared_lock sperre(m_sperre);
    return gelesen(schluessel);
}

void Einstellungen::setzeWert(const QString& schluessel, const QVariant& wert)
{
    std::unique_lock sperre(m_sperre);
    if (!wert.isValid()) {
        m_werte.remove(schluessel);
        if (m_datei)
            m_datei->remove(schluessel);
        merkeGleichzeitig();
        return;
    }
    m_werte.insert(schluessel, wert);
    if (m_datei)
        m_datei->setValue(schluessel, wert);
    merkeGleichzeitig();
}

bool Einstellungen::enthaelt(const QString& schluessel) const
{
    std::shared_lock sperre(m_sperre);
    return m_werte.contains(schluessel);
}

bool Einstellungen::flag(const QString& schluessel) const
{
    return alsZahl(wert(schluessel)).value_or(0) != 0;
}

int Einstellungen::zahl(const QString& schluessel) const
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
    return m_datei->status() == QSettings::NoError;
}
