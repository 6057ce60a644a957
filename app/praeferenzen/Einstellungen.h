#pragma once

#include "Praeferenzen.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <type_traits>

class QObject;
class QSettings;
class Einstellungssignal;

// The user's preferences: one typed facade over QSettings. Every preference is a constant of
// Praeferenzen.h with its type, start value and valid range; a read checks the stored value
// against that declaration.
//
// Reads are served from an in-memory copy; every write goes to the copy and the file together.
// Reads may come from worker threads (compression, printing); writes happen on the main thread.
class Einstellungen {
public:
    static Einstellungen& instanz();

    // Tests point the preferences at a file of their own so that the user's
    // real settings are never read or written; an empty path keeps them in
    // memory only. Switching drops the copy and reads the new file.
    static void verwendeDatei(const QString& pfad);

    // A missing value or one of the wrong type reads as NO, 0, a null text, an invalid date or
    // an empty list (a registered default while nothing is stored); a stored empty text reads as
    // an empty, not a null, text. A number outside its declared range reads as its start value;
    // a 16-bit mask stored negative counts plus 65 536. A colour that cannot be read reads as its
    // start colour.
    bool lies(const FlagSchluessel& s) const;
    int lies(const ZahlSchluessel& s) const;
    QString lies(const TextSchluessel& s) const;
    QDate lies(const DatumSchluessel& s) const;
    QColor lies(const FarbSchluessel& s) const;
    QStringList lies(const ListenSchluessel& s) const;

    template <typename T>
    void setze(const Schluessel<T>& s, const std::type_identity_t<T>& wert)
    {
        schreibe(s, QVariant::fromValue(wert));
    }
    // Colours are kept as "#rrggbb" text ("#aarrggbb" when translucent); an invalid colour
    // removes the value.
    void setze(const FarbSchluessel& s, const QColor& farbe);
    // Removes the stored value, so it reads as missing again.
    void entferne(const Praeferenz& s);
    bool enthaelt(const Praeferenz& s) const;

    // Writes and saves at once, for a change the user makes in a window: false when the file
    // could not be written, which the window reports.
    template <typename T>
    bool speichere(const Schluessel<T>& s, const std::type_identity_t<T>& wert)
    {
        setze(s, wert);
        return sichern();
    }

    // The stored value as it is, unchecked: for the launch conditions and for tests that store what
    // an older or damaged file may hold.
    QVariant gespeichert(const Praeferenz& s) const { return wert(s); }
    void schreibeGespeichert(const Praeferenz& s, const QVariant& w) { schreibe(s, w); }
    // The stored integer and colour as they are, for the launch conditions.
    int rohZahl(const Praeferenz& s) const;
    QColor rohFarbe(const Praeferenz& s) const;

    // Called once when launch has finished: counts the run and writes the
    // default of every missing or unusable preference (see Startwerte).
    // False when the file could not be written.
    bool schreibeStartwerte();

    // Writes pending changes to the file; false when the file cannot be
    // written.
    bool sichern();

    // Calls the function on the main thread after each write of the preference, as long as the
    // context object lives.
    void beobachte(const QObject* kontext, const Praeferenz& s, std::function<void()> reaktion);

    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;
    ~Einstellungen();

private:
    Einstellungen();
    void oeffne(const QString& pfad, bool benutzerDatei);
    QVariant wert(const Praeferenz& s) const;
    void schreibe(const Praeferenz& s, const QVariant& wert);

    mutable std::shared_mutex m_sperre;
    std::unique_ptr<QSettings> m_datei;
    QHash<QString, QVariant> m_werte;
    std::unique_ptr<Einstellungssignal> m_signal;
};
