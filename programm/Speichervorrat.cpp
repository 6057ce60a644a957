#include "Speichervorrat.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace speichervorrat {

void anlegen()
{
    constexpr long vorrat = 64L << 20;
    // Every growth of the heap takes the stock beside what it needs, and freeing keeps it.
    mallopt(M_TOP_PAD, vorrat);
    // Blocks below the size that is mapped on its own, until the heap has grown.
    char* const vorher = static_cast<char*>(sbrk(0));
    std::array<void*, 64> bloecke{};
    std::size_t n = 0;
    while (static_cast<char*>(sbrk(0)) == vorher && n < bloecke.size())
        bloecke[n++] = std::malloc(96 << 10);
    for (std::size_t i = 0; i < n; ++i)
        std::free(bloecke[i]);
    char* const nachher = static_cast<char*>(sbrk(0));
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* anfang = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(vorher) + seite - 1) & ~(seite - 1));
    if (nachher > anfang)
        madvise(anfang, static_cast<std::size_t>(nachher - anfang), MADV_HUGEPAGE);
}

} // namespace speichervorrat
