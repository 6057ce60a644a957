#pragma once

#include "Value.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace store {

class Entity;
class Record;

enum class PropertyKind { Attribute, ToOne, ToMany };

// What deleting the owner of a relation does to the records it points to.
enum class DeleteRule {
    Nullify, // the link is removed; the other record stays
    Cascade  // the other record is deleted as well
};

using EntityGetter = const Entity& (*)();

// One persisted field of an entity: an attribute with its type and default, or one side of a
// relation with its target, inverse and delete rule.
struct Property {
    const char* name = "";
    PropertyKind kind = PropertyKind::Attribute;
    ValueType type = ValueType::Int;
    Value defaultValue;
    EntityGetter target = nullptr;
    const char* inverseName = ""; // empty: the target's relation that names this one back
    DeleteRule deleteRule = DeleteRule::Nullify;

    // The whole numbers a stored integer may hold: the range of the C++ type the record reads it
    // as, unless the model narrows it (Model::FieldRange).
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();

    // Filled in when the model is finalised.
    int inverse = -1;
    int setSlot = -1; // index into the record's to-many slots

    template <class T>
    static Property attribute(const char* name, const T& defaultValue)
    {
        Property p;
        p.name = name;
        p.type = ValueTraits<T>::type;
        p.defaultValue = ValueTraits<T>::toValue(defaultValue);
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            p.min = std::numeric_limits<T>::min();
            p.max = std::numeric_limits<T>::max();
        }
        return p;
    }
    static Property relation(PropertyKind kind, const char* name, EntityGetter target, const char* inverse,
                             DeleteRule rule);

    bool isRelation() const { return kind != PropertyKind::Attribute; }
    const Entity& targetEntity() const { return target(); }
    const Property& inverseProperty() const;
};

// The description of one record class: its name, base, properties (the base's first, so that a key
// means the same field in every subclass) and how to make an instance.
class Entity {
public:
    using Factory = std::function<std::unique_ptr<Record>()>;

    Entity(const char* name, const Entity* base, std::vector<Property> ownProperties, Factory factory);

    const char* name() const { return name_; }
    const Entity* base() const { return base_; }
    bool isAbstract() const { return !factory_; }
    const std::vector<Property>& properties() const { return properties_; }
    const Property& property(int key) const { return properties_[static_cast<std::size_t>(key)]; }
    int propertyCount() const { return static_cast<int>(properties_.size()); }
    int setCount() const { return setCount_; }
    int find(std::string_view propertyName) const; // -1 when absent
    bool isKindOf(const Entity& other) const;

    std::unique_ptr<Record> instantiate() const;

    // Resolves inverse keys; called once by Model for every entity. Throws std::logic_error
    // when a declaration is inconsistent.
    void resolve() const;

private:
    int inferInverse(const Property& p) const;

    const char* name_;
    const Entity* base_;
    mutable std::vector<Property> properties_;
    int setCount_ = 0;
    Factory factory_;
};

} // namespace store
