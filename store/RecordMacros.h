/*
 * Expands one property list several times, so that a record class's keys, accessors and entity
 * description cannot drift apart. The list is itself a macro that receives the names of three
 * other macros, one per kind of line, and each expansion passes a different trio. Because the same
 * list gives both the enum and the description, their order agrees, and a key can serve as an
 * index into a record's values.
 */
#pragma once

// Record classes declare their persisted fields once, as a list macro of three kinds of line:
//
//   ATTR(Type, name, setter, default)          an attribute
//   ONE(Target, name, setter, inverse, rule)   a to-one relation
//   MANY(Target, name, inverse, rule)          a to-many relation
//
// STORE_RECORD (in the class body) turns the list into keys, getters and setters;
// STORE_ENTITY / STORE_ABSTRACT_ENTITY (in the .cpp) into the entity description that drives
// the journal, the file schema, loading and saving.

#include "Change.h"
#include "Entity.h"
#include "Record.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace store::detail {
// Record itself has no static entity(), so the branch that takes its address must be discarded at
// compile time; a class derived directly from Record gets a null base.
template <class Base>
const Entity* baseEntity()
{
    if constexpr (std::is_same_v<Base, Record>)
        return nullptr;
    else
        return &Base::entity();
}
} // namespace store::detail

// The trailing comma lets entries follow one another in the enum, with end_ closing the list.
#define STORE_KEY_ATTR(Type, name, setter, def) name,
#define STORE_KEY_ONE(Target, name, setter, inverse, rule) name,
#define STORE_KEY_MANY(Target, name, inverse, rule) name,

#define STORE_DECL_ATTR(Type, name, setter, def)                                                                  \
    Type name() const { return get<Type>(Key::name); }                                                            \
    void setter(const Type& v) { set<Type>(Key::name, v); }

// The getter is a template so that its cast is checked only where it is used, which lets Target be
// merely forward-declared in the header. A caller may name a derived type as T, but the cast does
// not check it at run time. The setter stores a null pointer as the empty value, because a rule
// refuses a held null Record* yet accepts an empty relation. The nullptr_t overload is needed
// since T cannot be deduced from nullptr.
#define STORE_DECL_ONE(Target, name, setter, inverse, rule)                                                       \
    template <class T = Target>                                                                                   \
    T* name() const                                                                                               \
    {                                                                                                             \
        return static_cast<T*>(toOne(Key::name));                                                                 \
    }                                                                                                             \
    template <class T>                                                                                            \
    void setter(T* v)                                                                                             \
    {                                                                                                             \
        static_assert(std::is_base_of_v<Target, T>, "wrong record type for " #name);                             \
        setValue(Key::name, v ? ::store::Value{static_cast<::store::Record*>(v)} : ::store::Value{});            \
    }                                                                                                             \
    void setter(std::nullptr_t) { setValue(Key::name, ::store::Value{}); }

#define STORE_DECL_MANY(Target, name, inverse, rule)                                                              \
    ::store::RecordSetView<Target> name() const { return manyAs<Target>(Key::name); }

// Keys continue where the base class stops. A class directly below Record has first_ = -1, so
// three properties get 0, 1 and 2 and end_ is 3; a class derived from it has first_ = 2 and starts
// at 3. Inserting a line in a base list therefore shifts the keys of all derived classes. Members
// written after the macro are public until another access specifier follows.
#define STORE_RECORD(Class, Base, PROPERTIES)                                                                     \
public:                                                                                                           \
    struct Key : Base::Key {                                                                                      \
        enum : int { first_ = Base::Key::end_ - 1, PROPERTIES(STORE_KEY_ATTR, STORE_KEY_ONE, STORE_KEY_MANY) end_ }; \
    };                                                                                                            \
    static const ::store::Entity& entity();                                                                       \
    PROPERTIES(STORE_DECL_ATTR, STORE_DECL_ONE, STORE_DECL_MANY)

#define STORE_PROP_ATTR(Type, name, setter, def) ::store::Property::attribute<Type>(#name, def),
// The target's entity function is passed by address instead of being called here, so two classes
// that refer to each other do not enter each other's static initialisation at this point.
#define STORE_PROP_ONE(Target, name, setter, inverse, rule)                                                       \
    ::store::Property::relation(::store::PropertyKind::ToOne, #name, &Target::entity, #inverse,                  \
                                ::store::DeleteRule::rule),
#define STORE_PROP_MANY(Target, name, inverse, rule)                                                              \
    ::store::Property::relation(::store::PropertyKind::ToMany, #name, &Target::entity, #inverse,                 \
                                ::store::DeleteRule::rule),

// The description is a function-local static, built on the first call and after that of its base.
// Its address stays the same for the whole run, which the model needs because it finds rules by
// that address.
#define STORE_ENTITY_WITH(Class, Base, PROPERTIES, factory)                                                       \
    const ::store::Entity& Class::entity()                                                                        \
    {                                                                                                             \
        static const ::store::Entity e(#Class, ::store::detail::baseEntity<Base>(),                               \
                                       {PROPERTIES(STORE_PROP_ATTR, STORE_PROP_ONE, STORE_PROP_MANY)}, factory);  \
        return e;                                                                                                 \
    }

// The lambda stands inside a member function of Class, so it can also use a constructor that is
// not public.
#define STORE_ENTITY(Class, Base, PROPERTIES)                                                                     \
    STORE_ENTITY_WITH(Class, Base, PROPERTIES, [] { return std::unique_ptr<::store::Record>(new Class); })
// A null factory leaves the description without a way to make records of exactly this kind.
#define STORE_ABSTRACT_ENTITY(Class, Base, PROPERTIES) STORE_ENTITY_WITH(Class, Base, PROPERTIES, nullptr)
