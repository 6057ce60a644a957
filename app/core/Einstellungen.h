#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>
#include <shared_mutex>

class QSettings;

// The user's preferences: one typed facade over QSettings.
//
// Model code reads some keys for every cell of every plan, so all reads are
// served from an in-memory copy; every write goes to the copy and the file
// together. Reads may come from worker threads (compression, printing);
// writes happen on the main thread.
class Einstellungen {
public:
    static Einstellungen& instanz();

    // Tests point the preferences at a file of their own so that the user's
    // real settings are never read or written; an empty path keeps them in
    // memory only. Switching drops the copy and reads the new file.
    static void verwendeDatei(const QString& pfad);

    QVariant wert(const QString& schluessel) const;
    // An invalid value removes the key, so it reads as missing again.
    void setzeWert(const QString& schluessel, const QVariant& wert);
    bool enthaelt(const QString& schluessel) const;

    // Typed reads. A missing key or one of the wrong type reads as NO, 0,
    // a null text, an invalid date or an invalid colour; a stored empty text
    // reads as an empty, not a null, text.
    bool flag(const QString& schluessel) const;
    int zahl(const QString& schluessel) const;
    QString text(const QString& schluessel) const;
    QDate datum(const QString& schluessel) const;

    // Colours are kept as "#rrggbb" text ("#aarrggbb" when translucent).
    QColor farbe(const QString& schluessel) const;
    void setzeFarbe(const QString& schluessel, const QColor& farbe);

    // Called once when launch has finished: counts the run and writes the
    // default of every missing or unusable preference (see Startwerte).
    // False when the file could not be written.
    bool schreibeStartwerte();

    // Writes pending changes to the file; false when the file cannot be
    // written.
    bool sichern();

    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;
    ~Einstellungen();

    // Asked for every cell of every plan and conflict map, so held apart and read without a lock.
    bool aktionenGleichzeitig() const { return m_gleichzeitig.load(std::memory_order_relaxed); }

private:
    Einstellungen();
    void merkeGleichzeitig();
    void oeffne(const QString& pfad, bool benutzerDatei);
    QVariant gelesen(const QString& schluessel) const;

    mutable std::shared_mutex m_sperre;
    std::unique_ptr<QSettings> m_datei;
    QHash<QString, QVariant> m_werte;
    QHash<QString, QVariant> m_registriert;
    std::atomic<bool> m_gleichzeitig{false};
};
