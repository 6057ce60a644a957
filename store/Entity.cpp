/*
 * Describes record classes at run time and pairs the two sides of each relation. The constructor
 * lays a base's properties ahead of the class's own and numbers the to-many slots; resolve() later
 * fills in the inverse keys, searching the target by name with find() or by meaning with
 * inferInverse(). It reads the property lists of other entities, so those must be built before it
 * runs.
 */
#include "Entity.h"

#include "Record.h"

#include <stdexcept>
#include <string>

namespace store {

// A change set marks changed keys in a 64-bit mask.
constexpr int maxProperties = 64;

Property Property::relation(PropertyKind kind, const char* name, EntityGetter target, const char* inverse,
                            DeleteRule rule)
{
    Property p;
    p.name = name;
    p.kind = kind;
    p.target = target;
    p.inverseName = inverse;
    p.deleteRule = rule;
    return p;
}

const Property& Property::inverseProperty() const
{
    // Usable only once resolve() has set `inverse`: the initial -1 is no index, and an abstract
    // class may keep it.
    return targetEntity().property(inverse);
}

Entity::Entity(const char* name, const Entity* base, std::vector<Property> ownProperties, Factory factory)
    : name_(name), base_(base), factory_(std::move(factory))
{
    // Copying the base first keeps its keys: with three base properties, the class's own begin at
    // key 3.
    if (base_) {
        properties_ = base_->properties_;
        setCount_ = base_->setCount_;
    }
    for (auto& p : ownProperties) {
        // Slots go on from the base's count, so if the base has two to-many relations the first
        // one here gets slot 2.
        if (p.kind == PropertyKind::ToMany)
            p.setSlot = setCount_++;
        properties_.push_back(std::move(p));
    }
    // Keys 0 to 63 fit the mask; a 65th property, inherited ones included, is refused.
    if (properties_.size() > maxProperties)
        throw std::logic_error(std::string("too many properties in ") + name_);
}

int Entity::find(std::string_view propertyName) const
{
    for (std::size_t i = 0; i < properties_.size(); ++i)
        if (propertyName == properties_[i].name)
            return static_cast<int>(i);
    return -1;
}

bool Entity::isKindOf(const Entity& other) const
{
    for (const Entity* e = this; e; e = e->base_)
        if (e == &other)
            return true;
    return false;
}

std::unique_ptr<Record> Entity::instantiate() const
{
    if (!factory_)
        throw std::logic_error(std::string("cannot instantiate abstract entity ") + name_);
    auto record = factory_();
    record->initialise(*this);
    return record;
}

void Entity::resolve() const
{
    for (auto& p : properties_) {
        if (!p.isRelation())
            continue;
        const Entity& target = p.targetEntity();
        p.inverse = *p.inverseName ? target.find(p.inverseName) : inferInverse(p);
        if (p.inverse < 0) {
            // The inherited copy in each subclass is resolved separately, because `properties_`
            // holds its own Property objects.
            if (isAbstract() && !*p.inverseName)
                continue; // resolved in each concrete subclass
            throw std::logic_error(std::string(name_) + "." + p.name + ": no inverse " + p.inverseName);
        }
        const Property& back = target.property(p.inverse);
        // An empty inverse name on the other side is accepted too, as that side infers its partner
        // itself.
        const bool namesBack = std::string_view(back.inverseName) == p.name || !*back.inverseName;
        if (!back.isRelation() || !namesBack || !isKindOf(back.targetEntity()))
            throw std::logic_error(std::string(name_) + "." + p.name + ": inverse does not point back");
    }
}

// A relation declared once on a base class (an element's school) pairs with a different relation of
// the target in each subclass (the school's teachers, classes, ...): the one that names it back and
// holds this kind of record.
int Entity::inferInverse(const Property& p) const
{
    const Entity& target = p.targetEntity();
    int found = -1;
    for (int key = 0; key < target.propertyCount(); ++key) {
        const Property& back = target.property(key);
        if (back.isRelation() && std::string_view(back.inverseName) == p.name && isKindOf(back.targetEntity())) {
            if (found >= 0)
                throw std::logic_error(std::string(name_) + "." + p.name + ": inverse is ambiguous");
            // The search goes on after a match so that a second one is noticed instead of the
            // first being taken silently.
            found = key;
        }
    }
    return found;
}

} // namespace store
