#pragma once

#include "Austauschformat.h"
#include "Context.h"

#include <QByteArrayView>
#include <QDate>

#include <functional>
#include <memory>
#include <optional>

class Dokument;

// The document's import step in pieces short enough that the windows repaint between two: the
// file read and checked (a few milliseconds), the format's change of the school inside one action
// held open across the pieces, the load and repair passes and the measuring of the new
// abbreviations, so that the school it leaves is the one the next opening gives, then the action
// ended and everything before it forgotten, since nothing can be undone after an import. A file
// that is refused, also for a value no file may hold, leaves the school as it was. Nothing else
// may change the school while the pieces run.
class Dokumentimport {
public:
    // Reads and checks the file at once; the progress outlives the pieces.
    Dokumentimport(Dokument& dokument, const Importformat& format, QByteArrayView daten,
                   Austauschfortschritt& fortschritt, const QDate& heute);
    // One broken off before its end takes back what it changed.
    ~Dokumentimport();
    Dokumentimport(const Dokumentimport&) = delete;
    Dokumentimport& operator=(const Dokumentimport&) = delete;

    // Does the next piece; false once the import is over, done or refused.
    bool schritt();
    // Why the file was refused; none for one that was imported.
    const std::optional<Austauschfehler>& fehler() const { return fehler_; }

    // Records checked per piece: a few milliseconds' worth.
    static constexpr std::size_t pruefungJeSchritt = 2000;

private:
    enum class Phase { Aendern, Laden, Pruefen, Beenden, Vergessen, Fertig };

    void pruefe();
    void verwirf(const QString& grund);
    void beende();
    bool vergiss();

    Dokument& dokument_;
    store::Context& context_;
    QString fehlertitel_;
    QDate heute_;
    std::unique_ptr<Importschritte> schritte_;
    std::optional<store::Context::Action> aktion_;
    std::function<bool()> vergessen_;
    std::optional<Austauschfehler> fehler_;
    Phase phase_ = Phase::Aendern;
    // Where the check of the records stands: the kind, and the record of that kind.
    std::size_t art_ = 0;
    std::size_t position_ = 0;
};
