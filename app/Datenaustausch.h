#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Austauschdialoge;
class Dokument;
class Exportformat;
class Importformat;
class QWidget;
struct Austauschtexte;

// The document's commands of the File menu's Import and Export entries: they ask, choose the
// file and hand over to the format's reader or writer, which does the actual work under a
// progress window; a refused file or a failed write is told. It lives as a child of the main
// window, so that an import still waiting to start dies with the window.
class Datenaustausch : public QObject {
    Q_OBJECT
public:
    Datenaustausch(Dokument& dokument, QWidget* hauptFenster);
    ~Datenaustausch() override;

    void importiere(std::shared_ptr<const Importformat> format);
    void exportiere(std::shared_ptr<const Exportformat> format);

    // Tests answer the questions and file choices themselves.
    void setzeDialoge(std::unique_ptr<Austauschdialoge> dialoge);

    // The import starts this long after the file was chosen, once the file dialog is gone.
    static constexpr int importVerzoegerungMs = 100;

private:
    bool importBestaetigt(const Austauschtexte& texte);
    void starteImport(const std::shared_ptr<const Importformat>& format, const QByteArray& daten);
    void fuehreImportAus(const Importformat& format, const QByteArray& daten);
    // The chosen file's bytes; none when the choice was cancelled or the file could not be read.
    std::optional<QByteArray> leseImportdatei(const Austauschtexte& texte);
    QString waehleExportdatei(const Austauschtexte& texte);
    void schliesseAndereFenster();

    Dokument& dokument_;
    QWidget* hauptFenster_;
    std::unique_ptr<Austauschdialoge> dialoge_;
};
