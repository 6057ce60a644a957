#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>

// The steps on open files that the program's writes share: the new files beside a name
// (Replacement) and the drafts of a write of many files (DraftFolder).
namespace store::files {

// Closes the file it holds when it goes.
struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void reset(int f = -1);
};

// The mark every temporary name of the program carries, and what makes each one its own.
inline constexpr char mark[] = "tavo-entwurf-";
inline constexpr int randomDigits = 8;
QByteArray randomDigitsText();
bool isRandomDigits(const QByteArray& text);

// A lock on the first byte, of the open file itself (not of the process), which SQLite never
// locks; it goes with the program when the program ends in any way.
bool lockFirstByte(int fd, short type);
// Empty when all of `data` is written, else the German reason.
QString writeWhole(int fd, const QByteArray& data);
// The permissions a new file takes under `target`: those of the regular file it replaces there,
// else `fresh`, what the umask left it.
mode_t modeUnder(const QByteArray& target, mode_t fresh);
// Every name in the open folder but "." and "..".
void forEachEntry(int folderFd, const std::function<void(const QByteArray&)>& visit);
// Opens `name` of the open folder, without following a link and only when it is a file of `type`
// (S_IFREG, S_IFDIR) of the user's, the very one found under the name: -1 otherwise. `opened` is
// what it is.
int openOwn(int folderFd, const char* name, mode_t type, int flags, struct stat& opened);
// Whether `name` in the folder is still the file `was` (not swapped meanwhile).
bool sameFile(int folderFd, const char* name, const struct stat& was);

} // namespace store::files
