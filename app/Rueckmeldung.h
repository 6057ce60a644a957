#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// The feedback command: hands a message to the configured feedback address ("feedbackName",
// "feedbackAdresse") to the desktop's mail program and leaves it open there for the user to
// write and send; the program sends nothing itself.
class Rueckmeldung {
public:
    static void sende(QWidget* parent);

    // What sending needs of the system, replaceable in tests so that nothing is started.
    struct Umgebung {
        // The full path of a program, empty when it is not installed.
        std::function<QString(const QString& programm)> findeProgramm;
        // Starts a program with an argument list, never through a shell; false when it did not start.
        std::function<bool(const QString& programm, const QStringList& argumente)> starte;
        std::function<bool(const QUrl& url)> oeffneUrl;
        std::function<void(const QString& text, const QString& info)> meldeFehler;
    };
    static void sende(const Umgebung& umgebung);

    // A plain addr-spec: one '@', a local part and a domain with a dot, nothing that would need
    // quoting (spaces, control characters, <>()[],;:\"), and no leading '-' that a launcher could
    // take for an option.
    static bool istGueltigeAdresse(const QString& adresse);
};
