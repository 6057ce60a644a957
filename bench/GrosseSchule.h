#pragma once

#include "DocumentFile.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <utility>

class Schule;

namespace store {
class Context;
}

// The large school all cases share, written once to a document file in a temporary folder. The
// folder lies under TMPDIR, which must be on a real disk for the figures of the save cases to
// mean anything.
class GrosseSchule {
public:
    static GrosseSchule& instanz();
    // Lets the opened school go, with the services of its context, while the application that
    // some of them need is still there.
    static void schliesse();

    const QString& datei() const { return datei_; }
    // The school opened from the file, for the cases that work in memory; opened on first use,
    // so that the cases that open the file themselves run beside no other school.
    store::Context& context();
    Schule* schule();
    // Hands the school the rules of the preferences as they stand now, as an open document does
    // whenever one of them changes; for the cases that set preferences.
    void regelnAusEinstellungen();
    // The first and the last day of the school's substitution history.
    std::pair<QDate, QDate> geschichte();
    // A path in the temporary folder.
    QString pfad(const QString& name) const { return ordner_.filePath(name); }
    // A fresh copy of the document file, for a case that changes it.
    QString kopie(const QString& name) const;

private:
    GrosseSchule();

    QTemporaryDir ordner_;
    QString datei_;
    store::LoadedDocument dokument_;
};
