#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A seeded random source that gives the same numbers with every standard library: the engine's
// sequence is fixed by the standard, the standard distributions are not, so the ranges are
// drawn here.
class Zufall {
public:
    explicit Zufall(std::uint32_t saat) : engine_(saat) {}

    // Uniform in [von, bis].
    int zahl(int von, int bis);
    // True in `prozent` of 100 draws.
    bool chance(int prozent) { return zahl(0, 99) < prozent; }

    template <class T>
    T wahl(const std::vector<T>& aus)
    {
        return aus[static_cast<std::size_t>(zahl(0, static_cast<int>(aus.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};
