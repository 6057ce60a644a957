#pragma once

#include <functional>

#include <sys/types.h>

// Runs `work` in a child process, so that a test of something that could wait for ever fails
// instead: the child's exit code, or -1 when it has not ended within a minute (it is killed then).
int inChild(const std::function<int()>& work);
// The same as the user "nobody", who owns nothing the test made.
int asNobody(const std::function<int()>& work);

// Starts `work` in a child process that then waits until it is killed, as a write cut off at that
// point would: its id once `work` succeeded, else -1.
pid_t stoppedAfter(const std::function<bool()>& work);

constexpr int nobodyId = 65534;
