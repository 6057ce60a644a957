#pragma once

#include <functional>

// Runs `work` in a child process, so that a test of something that could wait for ever fails
// instead: the child's exit code, or -1 when it has not ended within a minute (it is killed then).
int inChild(const std::function<int()>& work);
// The same as the user "nobody", who owns nothing the test made.
int asNobody(const std::function<int()>& work);

constexpr int nobodyId = 65534;
