#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Dokument;
class QWidget;

namespace store {
class Context;
}

// Where the readers and writers of the exchange formats are registered by their subsystem, so
// that the document's import and export commands reach them without knowing their classes. An
// importer shows its own progress on the main window and replaces or adds to the school; an
// exporter appends the whole file to the buffer before it returns, and the caller writes it.
// A later registration replaces the earlier one; an empty function takes the entry away.
class Austauschregister {
public:
    using KvlImporter = std::function<void(const QByteArray& daten, Dokument& dokument, QWidget* hauptFenster)>;
    using SchulNetzImporter = std::function<void(const QString& text, Dokument& dokument, QWidget* hauptFenster)>;
    using KvlExporter = std::function<void(store::Context& context, QByteArray& daten, QWidget* hauptFenster)>;
    using SchulNetzExporter = std::function<void(store::Context& context, QString& text, QWidget* hauptFenster)>;

    static Austauschregister& instanz();

    void registriereKvlImporter(KvlImporter importer) { kvlImporter_ = std::move(importer); }
    void registriereSchulNetzImporter(SchulNetzImporter importer) { schulNetzImporter_ = std::move(importer); }
    void registriereKvlExporter(KvlExporter exporter) { kvlExporter_ = std::move(exporter); }
    void registriereSchulNetzExporter(SchulNetzExporter exporter) { schulNetzExporter_ = std::move(exporter); }

    const KvlImporter& kvlImporter() const { return kvlImporter_; }
    const SchulNetzImporter& schulNetzImporter() const { return schulNetzImporter_; }
    const KvlExporter& kvlExporter() const { return kvlExporter_; }
    const SchulNetzExporter& schulNetzExporter() const { return schulNetzExporter_; }

private:
    Austauschregister() = default;

    KvlImporter kvlImporter_;
    SchulNetzImporter schulNetzImporter_;
    KvlExporter kvlExporter_;
    SchulNetzExporter schulNetzExporter_;
};
