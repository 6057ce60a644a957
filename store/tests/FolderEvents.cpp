/*
 * Counts openings of one folder and collects the names moved into it: the constructor starts an
 * inotify watch, and read() drains its queue into the two public fields.
 */
#include "FolderEvents.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include <vector>

FolderEvents::FolderEvents(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // A close between two openings keeps the kernel from folding them into one report.
    ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_NOWRITE | IN_MOVED_TO);
}

FolderEvents::~FolderEvents()
{
    ::close(fd_);
}

void FolderEvents::read()
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        // The descriptor does not block, so an empty queue ends the loop.
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Without a name the event concerns the folder itself.
            if ((event->mask & IN_OPEN) && event->len == 0)
                ++opened;
            if (event->mask & IN_MOVED_TO)
                movedIn << QFile::decodeName(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
