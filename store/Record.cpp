/*
 * Sizes a new record's storage from its entity and passes every later change on to the context, so
 * a record must have its context before it is changed.
 */
#include "Record.h"

#include "Context.h"

namespace store {

void Record::initialise(const Entity& entity)
{
    entity_ = &entity;
    values_.resize(static_cast<std::size_t>(entity.propertyCount()));
    // Relations are skipped and so start out as the empty value.
    for (int key = 0; key < entity.propertyCount(); ++key)
        if (!entity.property(key).isRelation())
            values_[static_cast<std::size_t>(key)] = entity.property(key).defaultValue;
    sets_.resize(static_cast<std::size_t>(entity.setCount()));
}

void Record::setValue(int key, Value value)
{
    context_->setValue(this, key, std::move(value));
}

void Record::link(int key, Record* other)
{
    context_->link(this, key, other);
}

void Record::unlink(int key, Record* other)
{
    context_->unlink(this, key, other);
}

} // namespace store
