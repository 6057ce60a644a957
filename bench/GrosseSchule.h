#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class Schule;

namespace store {
class Context;
}

// The large school all cases share: built once in memory and written once to a document file in
// a temporary folder. The folder lies under TMPDIR, which must be on a real disk for the figures
// of the save cases to mean anything.
class GrosseSchule {
public:
    static GrosseSchule& instanz();

    store::Context& context() { return *context_; }
    Schule* schule() const { return schule_; }
    const QString& datei() const { return datei_; }
    // A path in the temporary folder.
    QString pfad(const QString& name) const { return ordner_.filePath(name); }
    // A fresh copy of the document file, for a case that changes it.
    QString kopie(const QString& name) const;

private:
    GrosseSchule();

    QTemporaryDir ordner_;
    std::unique_ptr<store::Context> context_;
    Schule* schule_ = nullptr;
    QString datei_;
};
