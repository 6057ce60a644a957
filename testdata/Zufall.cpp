#include "Zufall.h"

int Zufall::zahl(int von, int bis)
{
    const auto spanne = static_cast<std::uint32_t>(bis - von) + 1;
    // Draws below the remainder of 2^32 by the range are thrown away, so that every value is
    // equally likely.
    const std::uint32_t grenze = (0u - spanne) % spanne;
    std::uint32_t wurf = engine_();
    while (wurf < grenze)
        wurf = engine_();
    return von + static_cast<int>(wurf % spanne);
}
