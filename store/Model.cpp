#include "Model.h"

#include "Entity.h"

namespace store {

Model::Model(int version, std::vector<const Entity*> entities, std::vector<MigrationStep> steps, Setup setup)
    : version_(version), entities_(std::move(entities)), steps_(std::move(steps)), setup_(std::move(setup))
{
    for (const Entity* e : entities_)
        e->resolve();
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
