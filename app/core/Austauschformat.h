#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class Schule;

// A file to choose: the dialog's title and message, the pattern of the files offered
// ("*.txt *.TXT") and, when saving, the extension the file gets.
struct Dateiwahl {
    QString titel;
    QString nachricht;
    QString muster;
    QString endung;
};

// What the File menu's entry of a format says and asks: its title in the Import or Export
// submenu, the title of its error messages, the question before it starts and the file to choose.
struct Austauschtexte {
    QString menuetitel;
    QString fehler;
    QString frage;
    QString info;
    Dateiwahl wahl;
};

// Why a file was refused or could not be made, for the user, in German.
struct Austauschfehler {
    QString titel;
    QString text;
};

// Where a reader or writer tells how far it is: the stage it works on and, in counted stages,
// the item it is at.
class Austauschfortschritt {
public:
    virtual ~Austauschfortschritt() = default;
    virtual void stufe(const QString& text) = 0;
    virtual void stand(int wert, int maximum) = 0;
};

class OhneFortschritt : public Austauschfortschritt {
public:
    void stufe(const QString&) override {}
    void stand(int, int) override {}
};

// The change of the school a checked file brings, in steps short enough that the windows can
// repaint between two. The caller runs them one after another inside one action of its own.
class Importschritte {
public:
    virtual ~Importschritte() = default;
    // Does the next piece of the change; false once all is done.
    virtual bool schritt() = 0;
};

// A change done in one piece, for files too small to be worth more.
class Importschritt : public Importschritte {
public:
    explicit Importschritt(std::function<void()> aenderung) : aenderung_(std::move(aenderung)) {}
    bool schritt() override;

private:
    std::function<void()> aenderung_;
};

// A file format the school is read from. The reader checks the whole file before it changes
// anything, every number it brings by the document's field rules too; only a file that passed
// changes the school, inside one action of the school's context, after which nothing can be
// undone. The program runs it inside the document's import step (Dokumentimport), which ends
// with the load and repair passes of opening.
class Importformat {
public:
    virtual ~Importformat() = default;
    virtual const Austauschtexte& texte() const = 0;
    // Reads and checks the whole file and changes nothing: why it is refused, or the steps of its
    // change, which hold what they need of the file.
    virtual std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
    lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const = 0;
    // The whole import at once, in an action of its own after which nothing can be undone.
    std::optional<Austauschfehler> importiere(QByteArrayView daten, Schule& schule,
                                              Austauschfortschritt& fortschritt) const;
};

// The whole file of an export, or why there is none. `fehlendeZeichen` names, once each, the
// characters the file's encoding lacks and that stand as '?' in it.
struct Exportdatei {
    QByteArray daten;
    QString fehlendeZeichen;
    std::optional<Austauschfehler> fehler;
    QString kodierung = QStringLiteral("Windows-1252");
};

// An export file made in two steps, so that the window's thread reads the school no longer than it
// must: the records read into plain values a slice at a time on that thread, then the file made
// of those values on a worker.
class Exportschritte {
public:
    virtual ~Exportschritte() = default;
    // Reads the next slice of records; false once all are read.
    virtual bool schritt() = 0;
    // The file of what was read; reads no record, on any thread.
    virtual Exportdatei datei() = 0;
};

// A file format the school is written to; the school is only read.
class Exportformat {
public:
    virtual ~Exportformat() = default;
    virtual const Austauschtexte& texte() const = 0;
    virtual Exportdatei exportiere(const Schule& schule, Austauschfortschritt& fortschritt) const = 0;
};

// A file format that the planner sets up in a window of options before it is written: a window of
// its own, opened from the File menu's Export submenu, or the window of the job that publishes it.
// Formats of one window share its entry; the window offers them in the order of their rows, by
// their file kinds. One row per format in the exchange windows' format rows (Austauschformate.cpp).
struct Fensterexport {
    enum class Ziel { Datei, Ordner };

    QString name{};      // "Vertretungen als XML"
    QString dateiart{};  // the window's word for it among its file kinds ("XML"); empty without a choice
    Ziel ziel = Ziel::Datei;
    QString endung{};    // of the file, or of the pages in the folder
    QString fenster{};   // the identifier of the window with its options
    // Its entry under File › Exportieren; empty where another window publishes it.
    QString menuetitel{};
    // The entries of one group stand together in the menu, a separator between two groups.
    int menuegruppe = 0;
};

// A format's row with the writer of its file, which makes it from what the planner set in the
// format's window: a value of that window's own kind (`Wahl`), declared beside the writer. The
// window is made with its formats' rows and hands its value to the one the planner chose.
template <class Wahl>
struct Dateiexport {
    using Schreiber = std::function<Exportdatei(const Schule&, const Wahl&, Austauschfortschritt&)>;
    using Schrittmacher =
        std::function<std::unique_ptr<Exportschritte>(const Schule&, const Wahl&, Austauschfortschritt&)>;

    Fensterexport zeile;
    Schreiber schreibe;
    // The same file in two steps, for one large enough that making it whole would hold the windows:
    // when set, the window makes and writes the file through it.
    Schrittmacher schritte{};
};
