/*
 * Reverses single changes and collects many of them into one mask of changed keys per record,
 * which the queries read. `add` fills the masks and `merge` joins in those of a later set. Records
 * are held as plain pointers.
 */
#include "Change.h"

#include "Record.h"

namespace store {

Change Change::inverted() const
{
    Change c = *this;
    switch (kind) {
    case Kind::Set:
        std::swap(c.oldValue, c.newValue);
        break;
    case Kind::Add:
        c.kind = Kind::Remove;
        break;
    case Kind::Remove:
        c.kind = Kind::Add;
        break;
    case Kind::Insert:
        c.kind = Kind::Delete;
        break;
    case Kind::Delete:
        c.kind = Kind::Insert;
        break;
    }
    return c;
}

bool ChangeSet::changed(const Record* record, int key) const
{
    auto it = changed_.find(record);
    return it != changed_.end() && (it->second & (std::uint64_t{1} << key));
}

bool ChangeSet::touches(const Entity& entity) const
{
    // Deleted records are asked for their entity too, so they must still exist at this point.
    for (const auto& [record, keys] : changed_)
        if (record->entity().isKindOf(entity))
            return true;
    return false;
}

void ChangeSet::add(const Change& change)
{
    // The lookup creates the entry even for an insert or delete. Its mask gains no bits then, and
    // the key, -1 by default, is never shifted.
    std::uint64_t& keys = changed_[change.record];
    switch (change.kind) {
    case Change::Kind::Insert:
        inserted_.push_back(change.record);
        break;
    case Change::Kind::Delete:
        deleted_.push_back(change.record);
        break;
    default:
        keys |= std::uint64_t{1} << change.key;
    }
}

void ChangeSet::merge(const ChangeSet& later)
{
    for (const auto& [record, keys] : later.changed_)
        changed_[record] |= keys;
    inserted_.insert(inserted_.end(), later.inserted_.begin(), later.inserted_.end());
    deleted_.insert(deleted_.end(), later.deleted_.begin(), later.deleted_.end());
}

} // namespace store
