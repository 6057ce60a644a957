#include "Model.h"

#include "Entity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace store {

Model::Model(int version, std::vector<const Entity*> entities, std::vector<MigrationStep> steps, Setup setup,
             std::vector<FieldRange> ranges)
    : version_(version), entities_(std::move(entities)), steps_(std::move(steps)), setup_(std::move(setup)),
      ranges_(std::move(ranges))
{
    for (const Entity* e : entities_)
        e->resolve();
    for (const FieldRange& r : ranges_) {
        const Entity* e = find(QLatin1String(r.entity));
        if (!e || e->find(r.field) < 0 || r.min > r.max)
            throw std::logic_error(std::string("bad field range ") + r.entity + "." + r.field);
    }
}

std::pair<std::int64_t, std::int64_t> Model::range(const Entity& entity, int key) const
{
    const Property& p = entity.property(key);
    std::pair<std::int64_t, std::int64_t> result(p.min, p.max);
    for (const FieldRange& r : ranges_)
        if (std::string_view(r.field) == p.name && entity.isKindOf(*find(QLatin1String(r.entity)))) {
            result.first = std::max(result.first, r.min);
            result.second = std::min(result.second, r.max);
        }
    return result;
}

std::vector<const Entity*> Model::concreteEntities() const
{
    std::vector<const Entity*> result;
    for (const Entity* e : entities_)
        if (!e->isAbstract())
            result.push_back(e);
    return result;
}

void Model::setUp(Context& context) const
{
    if (setup_)
        setup_(context);
}

const Entity* Model::find(const QString& name) const
{
    for (const Entity* e : entities_)
        if (name == QLatin1String(e->name()))
            return e;
    return nullptr;
}

} // namespace store
