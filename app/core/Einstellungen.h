#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

class QObject;
class QSettings;
class Einstellungssignal;
struct Praeferenz;

// The user's preferences: one typed facade over QSettings. Every preference is declared once
// (see Praeferenzen) with its type, start value and valid range; reads check the stored value
// against its declaration, and a name without declaration is reported on the console.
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

    // Writes and saves at once, for a change the user makes in a window: false when the file
    // could not be written, which the window reports.
    bool speichere(const QString& schluessel, const QVariant& wert);

    // Typed reads. A missing key or one of the wrong type reads as NO, 0,
    // a null text, an invalid date or an invalid colour; a stored empty text
    // reads as an empty, not a null, text. A declared number outside its
    // range reads as its start value; a 16-bit mask stored negative counts
    // plus 65 536.
    bool flag(const QString& schluessel) const;
    int zahl(const QString& schluessel) const;
    // The stored integer as it is, for the launch conditions.
    int rohZahl(const QString& schluessel) const;
    QString text(const QString& schluessel) const;
    QDate datum(const QString& schluessel) const;

    // Colours are kept as "#rrggbb" text ("#aarrggbb" when translucent).
    // A declared colour that cannot be read reads as its start colour.
    QColor farbe(const QString& schluessel) const;
    QColor rohFarbe(const QString& schluessel) const;
    void setzeFarbe(const QString& schluessel, const QColor& farbe);

    // Called once when launch has finished: counts the run and writes the
    // default of every missing or unusable preference (see Startwerte).
    // False when the file could not be written.
    bool schreibeStartwerte();

    // Writes pending changes to the file; false when the file cannot be
    // written.
    bool sichern();

    // Calls the function on the main thread after each write of the key, as long as the context
    // object lives.
    void beobachte(const QObject* kontext, const QString& schluessel, std::function<void()> reaktion);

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
    const Praeferenz* deklaration(const QString& schluessel) const;

    mutable std::shared_mutex m_sperre;
    std::unique_ptr<QSettings> m_datei;
    QHash<QString, QVariant> m_werte;
    std::atomic<bool> m_gleichzeitig{false};
    std::unique_ptr<Einstellungssignal> m_signal;
    mutable std::mutex m_unbekanntSperre;
    mutable QSet<QString> m_unbekannt;
};
