/*
 * Runs test work in forked children and reports to the parent through exit codes or a pipe.
 * inChild polls for the end against a deadline, asNobody adds a change of user to it, and
 * stoppedAfter leaves its child paused for the caller to kill.
 */
#include "ChildProcess.h"

#include <QElapsedTimer>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int inChild(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Stays 99 when `work` throws.
        int code = 99;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    QElapsedTimer running;
    running.start();
    int status = 0;
    // WNOHANG gives 0 while the child still runs, which leaves room to check the deadline.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (running.hasExpired(60000)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // -2 means a signal ended the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

int asNobody(const std::function<int()>& work)
{
    // The group goes first: after setuid the right to change it is gone.
    return inChild([&] { return ::setgid(nobodyId) == 0 && ::setuid(nobodyId) == 0 ? work() : 98; });
}

pid_t stoppedAfter(const std::function<bool()>& work)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool done = work();
        if (::write(ready[1], done ? "1" : "0", 1) != 1 || !done)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // A child that dies early closes the pipe, so read gives 0 instead of blocking.
    const bool started = child > 0 && ::read(ready[0], &done, 1) == 1 && done == '1';
    ::close(ready[0]);
    if (!started && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return started ? child : -1;
}
