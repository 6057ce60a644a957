#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Austauschdialoge;
class Dokument;
class QWidget;

enum class Austauschformat { Kvl, SchulNetz };

// The document's commands for the exchange file of the older editions (.kvl) and for the
// school-administration program's files: they ask, choose the file and hand over to the reader
// or writer registered in `Austauschregister`, which does the actual work. It lives as a child of
// the main window, so that an import still waiting to start dies with the window.
class Datenaustausch : public QObject {
    Q_OBJECT
public:
    Datenaustausch(Dokument& dokument, QWidget* hauptFenster);
    ~Datenaustausch() override;

    void importiereWinKaveloDatei();
    void importiereSchulNetzDatei();
    void exportiereWinKaveloDatei();
    void exportiereSchulNetzDatei();

    // Whether the reader or writer is built; the menu disables the entry otherwise.
    static bool kannImportieren(Austauschformat format);
    static bool kannExportieren(Austauschformat format);

    // Tests answer the questions and file choices themselves.
    void setzeDialoge(std::unique_ptr<Austauschdialoge> dialoge);

    // The import starts this long after the file was chosen, once the file dialog is gone.
    static constexpr int importVerzoegerungMs = 100;

private:
    // The texts of one command: its error title, its question and the file to choose.
    struct Texte;
    bool importBestaetigt(const Texte& texte);
    // The chosen file's bytes; none when the choice was cancelled or the file could not be read.
    std::optional<QByteArray> leseImportdatei(const Texte& texte);
    QString waehleExportdatei(const Texte& texte);
    bool schreibe(const Texte& texte, const QString& pfad, const QByteArray& daten);
    void schliesseAndereFenster();

    Dokument& dokument_;
    QWidget* hauptFenster_;
    std::unique_ptr<Austauschdialoge> dialoge_;
};
