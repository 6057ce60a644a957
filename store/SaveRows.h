#pragma once

#include "Value.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace store {

class Entity;
class Record;

// One record's row as a save writes it, in plain values (a link is the id it points to), so that
// it can be written on another thread while the records stand still.
struct SaveRow {
    const Entity* entity = nullptr;
    std::int64_t id = 0;
    bool live = false;
    bool fresh = false;
    std::vector<Value> values;                                         // in the layout's column order
    std::vector<std::pair<std::size_t, std::vector<std::int64_t>>> joins; // join index -> ids
};

// What one save writes, and what it tells the records once the file holds it.
struct SaveRows {
    std::vector<SaveRow> rows;
    std::vector<std::pair<Record*, bool>> persisted;
    std::uint64_t revision = 0;
    // Rows written so far, for a progress bar on another thread.
    std::atomic<std::size_t> written{0};
};

} // namespace store
