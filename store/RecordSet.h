#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace store {

class Record;

// The records of one to-many relation. Unordered as a set: whoever needs an order sorts (by nr).
// Small sets are searched linearly; large ones (a school's lessons) keep a position index so that
// adding and removing stay constant time.
class RecordSet {
public:
    using const_iterator = std::vector<Record*>::const_iterator;

    RecordSet() = default;
    RecordSet(const RecordSet& other);
    RecordSet& operator=(const RecordSet& other);
    RecordSet(RecordSet&&) noexcept = default;
    RecordSet& operator=(RecordSet&&) noexcept = default;

    bool contains(const Record* record) const { return position(record) >= 0; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<Record*>& items() const { return items_; }

    bool insert(Record* record); // false when already present
    bool erase(const Record* record); // false when absent

private:
    static constexpr std::size_t indexThreshold = 24;

    long position(const Record* record) const;
    void buildIndex();

    std::vector<Record*> items_;
    std::unique_ptr<std::unordered_map<const Record*, std::size_t>> index_;
};

// A typed view of a RecordSet, as the record classes hand out their to-many relations.
template <class T>
class RecordSetView {
public:
    class iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = T*;
        explicit iterator(RecordSet::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(*it_); }
        iterator& operator++() { ++it_; return *this; }
        iterator operator++(int) { auto old = *this; ++it_; return old; }
        bool operator==(const iterator& other) const { return it_ == other.it_; }

    private:
        RecordSet::const_iterator it_;
    };

    explicit RecordSetView(const RecordSet& set) : set_(&set) {}
    iterator begin() const { return iterator(set_->begin()); }
    iterator end() const { return iterator(set_->end()); }
    std::size_t size() const { return set_->size(); }
    bool empty() const { return set_->empty(); }
    bool contains(const T* record) const { return set_->contains(record); }
    std::vector<T*> toVector() const { return {begin(), end()}; }

private:
    const RecordSet* set_;
};

} // namespace store
