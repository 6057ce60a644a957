#pragma once

#include <QString>

#include <stdexcept>

namespace store {

// A document file that cannot be opened or written; the message is German and meant for the user.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

    static FileError missing(const QString& path);
    static FileError folder(const QString& path);
    // A pipe, device or socket: reading it could wait for ever.
    static FileError special(const QString& path);
    static FileError unreadable(const QString& path, const QString& detail);
    static FileError foreign(const QString& path);
    static FileError damaged(const QString& path, const QString& detail);
    static FileError newer(const QString& path, int version, int supported);
    static FileError noBackup(const QString& path);
    static FileError notMigrated(const QString& path, const QString& detail);
    static FileError notSaved(const QString& path, const QString& detail);
    // `holder` says where the file is open, as in "in einem anderen Programm geöffnet (…)".
    static FileError inUse(const QString& path, const QString& holder);

    // A text from a damaged file as it may be shown: control and other invisible characters
    // escaped as hexadecimal code points, and not longer than a line (or `length`).
    static QString printable(const QString& text, qsizetype length = 60);
    // Why the system refused a file operation, in German: its own texts are English.
    static QString systemReason(int error);

private:
    QString message_;
};

} // namespace store
