/*
 * Keeps records in a vector without duplicates and, once the set has grown past a threshold, a map
 * from each record to its position. Both must change together, since lookups trust the map alone
 * when it exists.
 */
#include "RecordSet.h"

#include <algorithm>

namespace store {

// The index is held by a unique_ptr and cannot be copied, so the copy builds its own.
RecordSet::RecordSet(const RecordSet& other) : items_(other.items_)
{
    if (other.index_)
        buildIndex();
}

RecordSet& RecordSet::operator=(const RecordSet& other)
{
    if (this != &other) {
        items_ = other.items_;
        index_.reset();
        if (other.index_)
            buildIndex();
    }
    return *this;
}

long RecordSet::position(const Record* record) const
{
    if (index_) {
        auto it = index_->find(record);
        return it == index_->end() ? -1 : static_cast<long>(it->second);
    }
    auto it = std::find(items_.begin(), items_.end(), record);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void RecordSet::buildIndex()
{
    index_ = std::make_unique<std::unordered_map<const Record*, std::size_t>>();
    index_->reserve(items_.size() * 2);
    for (std::size_t i = 0; i < items_.size(); ++i)
        index_->emplace(items_[i], i);
}

bool RecordSet::insert(Record* record)
{
    if (contains(record))
        return false;
    items_.push_back(record);
    // The 25th record triggers the index, which then stays even if the set shrinks.
    if (index_)
        index_->emplace(record, items_.size() - 1);
    else if (items_.size() > indexThreshold)
        buildIndex();
    return true;
}

bool RecordSet::erase(const Record* record)
{
    const long pos = position(record);
    if (pos < 0)
        return false;
    const auto at = static_cast<std::size_t>(pos);
    Record* last = items_.back();
    // The last record fills the gap: erasing b from a, b, c, d leaves a, d, c.
    items_[at] = last;
    items_.pop_back();
    if (index_) {
        index_->erase(record);
        // Without this test, erasing the last record would put it back into the index.
        if (last != record)
            (*index_)[last] = at;
    }
    return true;
}

} // namespace store
