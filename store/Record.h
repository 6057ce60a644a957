#pragma once

#include "Entity.h"
#include "RecordSet.h"
#include "Value.h"

#include <cstdint>
#include <vector>

namespace store {

class Context;

// Base of every persisted record. A record belongs to one Context; all its fields are read here
// and every change goes through the context, which journals, keeps inverses in step and announces.
class Record {
public:
    struct Key {
        enum : int { end_ = 0 };
    };

    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    const Entity& entity() const { return *entity_; }
    Context* context() const { return context_; }
    std::int64_t id() const { return id_; }
    // False once the record is deleted (or its insertion undone).
    bool isLive() const { return live_; }
    template <class T>
    bool is() const { return entity_->isKindOf(T::entity()); }

    const Value& value(int key) const { return values_[static_cast<std::size_t>(key)]; }
    // Inline: every occupancy question walks a few of these.
    Record* toOne(int key) const
    {
        const auto* target = std::get_if<Record*>(&value(key));
        return target ? *target : nullptr;
    }
    const RecordSet& toMany(int key) const
    {
        return sets_[static_cast<std::size_t>(entity_->property(key).setSlot)];
    }

    template <class T>
    T get(int key) const { return ValueTraits<T>::fromValue(value(key)); }

    // Sets an attribute or a to-one relation (with its inverse).
    void setValue(int key, Value value);
    template <class T>
    void set(int key, const T& v) { setValue(key, ValueTraits<T>::toValue(v)); }
    void link(int key, Record* other);
    void unlink(int key, Record* other);

protected:
    template <class T>
    RecordSetView<T> manyAs(int key) const { return RecordSetView<T>(toMany(key)); }

private:
    friend class Context;
    friend class DocumentFile;
    friend class DocumentLoader;
    friend class Entity;

    void initialise(const Entity& entity);

    const Entity* entity_ = nullptr;
    Context* context_ = nullptr;
    std::int64_t id_ = 0;
    bool live_ = false;
    bool persisted_ = false; // a row for it exists in the document file
    bool deleting_ = false;
    std::vector<Value> values_;
    std::vector<RecordSet> sets_;
};

} // namespace store
