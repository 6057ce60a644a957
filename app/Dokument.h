#pragma once

#include "Breitenberechnung.h"
#include "Context.h"
#include "Datenmodell.h"
#include "DocumentFile.h"
#include "ModelFwd.h"

#include <QByteArrayView>
#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class Austauschfortschritt;
class Importformat;
struct Austauschfehler;

// One school in one file. The school lives in the document's context; every user action is saved
// in place shortly after it is over, so that quitting or a crash loses at most the last action.
// An untitled document has no file until it is first saved under a name.
class Dokument : public QObject {
    Q_OBJECT
public:
    static std::unique_ptr<Dokument> neu(const store::Model& model = datenmodell());
    // Throws store::FileError with a German message; a file that is refused is left as it was.
    static std::unique_ptr<Dokument> oeffne(const QString& pfad, const store::Model& model = datenmodell());
    ~Dokument() override;

    store::Context& context() const { return *context_; }
    Schule* schule() const { return schule_; }

    // The school of the document (the last of several), or a new one with its slot-order tables
    // and calendar. The value transformers take its number format.
    Schule* findeSchule();
    // The load and repair passes. Nothing they change can be undone, and opening a document
    // leaves nothing to undo.
    void ladeDaten(const QDate& heute);
    // Reads a file of the format into the school as one step that ends with the load and repair
    // passes and the measuring of the new abbreviations, so that the school it leaves is the one
    // the next opening gives. An import that would bring a value no file may hold is refused as a
    // whole and the school stays as it was; after one that passed nothing can be undone. The
    // whole import at once: the windows run its pieces from the event loop (Dokumentimport).
    std::optional<Austauschfehler> importiere(const Importformat& format, QByteArrayView daten,
                                              Austauschfortschritt& fortschritt, const QDate& heute);

    bool ohneTitel() const { return !datei_; }
    // Opened for reading only (a write-protected file, or one another program holds): nothing is
    // saved into it, and keeping changes needs a new name, as for an untitled school.
    bool nurLesen() const { return datei_ && datei_->isReadOnly(); }
    QString nurLesenGrund() const { return datei_ ? datei_->readOnlyReason() : QString(); }
    bool brauchtNamen() const { return !datei_ || datei_->isReadOnly(); }
    QString pfad() const;
    // "Ohne Titel", or the file's name without its extension.
    QString anzeigeName() const;
    // The copy of an older file made before it was converted; empty otherwise.
    QString sicherungskopie() const;
    // Whether something the user did is held by no file yet.
    bool hatAenderungen() const;
    // A save is writing, its event loop turning.
    bool sichertGerade() const { return sichertGerade_; }

    // Saves what changed since the last save; does nothing for an untitled or read-only document. Throws
    // store::FileError; nothing is lost then and the next save tries again. The windows repaint while
    // the file is written, and a long save shows its progress; the user's input waits for its end.
    // Inside an open action (an import's pieces) it saves nothing: the save follows the action.
    void sichere();
    // Writes the whole school into a new file, which the document keeps from then on. Throws
    // store::FileError; the document stays as it was then.
    void sichereUnter(const QString& pfad);

    // Ends the work with the file at once, so that another document, or another program, can take
    // it: no more saves, and the lock beside it is gone. For a document that is being closed.
    void gibDateiFrei();

    // The open windows of every element, the school and every substitution go into their
    // remembered lists, for the next opening.
    void merkeFenster();

    static constexpr int autosaveMs = 250;

signals:
    // Just before a save, when the user wants to see it ("speichernZeigen").
    void sichertGleich();
    // A save after a user action failed. Told once until a save succeeds again.
    void autosaveFehlgeschlagen(const QString& meldung);
    // After every user action, undo and redo.
    void geaendert();

private:
    Dokument(std::unique_ptr<store::Context> context, std::unique_ptr<store::DocumentFile> datei);
    void gehoert();
    void autosave();

    std::unique_ptr<store::Context> context_;
    std::unique_ptr<store::DocumentFile> datei_;
    Schule* schule_ = nullptr;
    Breitenberechnung breiten_;
    store::Context::Subscription abonnement_;
    QTimer autosaveTimer_;
    std::uint64_t revisionNachDemLaden_ = 0;
    bool autosaveGescheitert_ = false;
    bool sichertGerade_ = false;
};
