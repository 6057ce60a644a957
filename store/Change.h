#pragma once

#include "Value.h"

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace store {

class Entity;
class Record;

// One elementary change of the graph, as the journal keeps it and listeners hear it.
struct Change {
    enum class Kind { Set, Add, Remove, Insert, Delete };

    Kind kind = Kind::Set;
    Record* record = nullptr;
    int key = -1;           // Set, Add, Remove
    Value oldValue{};       // Set
    Value newValue{};       // Set
    Record* other = nullptr; // Add, Remove: the record added to or removed from the to-many key

    Change inverted() const;
};

// What one user action (or its undo or redo) changed, announced once when it is over.
class ChangeSet {
public:
    enum class Origin { Action, Undo, Redo };

    ChangeSet() = default;
    ChangeSet(QString name, Origin origin) : name_(std::move(name)), origin_(origin) {}

    const QString& name() const { return name_; }
    Origin origin() const { return origin_; }
    bool empty() const { return changed_.empty(); }

    bool changed(const Record* record) const { return changed_.count(record) > 0; }
    bool changed(const Record* record, int key) const;
    // Whether any record of this kind (or a subkind) was changed, inserted or deleted.
    bool touches(const Entity& entity) const;
    const std::unordered_map<const Record*, std::uint64_t>& records() const { return changed_; }
    const std::vector<Record*>& inserted() const { return inserted_; }
    const std::vector<Record*>& deleted() const { return deleted_; }

    void add(const Change& change);
    // Takes in what a later action changed, so that a window refreshing once for several actions
    // sees them all. The name and origin stay those of the first.
    void merge(const ChangeSet& later);

private:
    QString name_;
    Origin origin_ = Origin::Action;
    std::unordered_map<const Record*, std::uint64_t> changed_; // key bits; 0 for insert/delete only
    std::vector<Record*> inserted_;
    std::vector<Record*> deleted_;
};

} // namespace store
