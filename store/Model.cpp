/*
 * Builds one rule per field from the given record kinds and ranges, then judges single values and
 * whole records by those rules. The constructor resolves the kinds, checks the ranges and fills
 * the rule table, which stays unchanged afterwards; a rule lies at the index of its field's key,
 * so later questions go straight to it. A verdict on data comes back as German text, empty when
 * nothing is wrong, while a mistake in the use of the model throws std::logic_error.
 */
#include "Model.h"

#include "Entity.h"
#include "Record.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace store {

QString FieldRule::where() const
{
    return QStringLiteral("im Feld „%1“ der Tabelle „%2“").arg(QLatin1String(property->name), QLatin1String(entity->name()));
}

// The alternatives of Value follow the value types, after "empty".
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueType::Bool) + 1, Value>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueType::Bytes) + 1, Value>,
                             QByteArray>);

QString FieldRule::problem(const Value& value) const
{
    const Property& p = *property;
    const auto outside = [this](std::int64_t number) {
        return QStringLiteral("ungültiger Wert %1 %2 (erlaubt: %3 bis %4)").arg(number).arg(where()).arg(min).arg(max);
    };
    if (std::holds_alternative<std::monostate>(value)) {
        // An empty number reads as 0, and must be a valid one as well.
        const bool number = !p.isRelation() && p.type == ValueType::Int;
        // With a range of 1 to 10 an empty number is refused as 0; with 0 to 10 it passes.
        return number && (min > 0 || max < 0) ? outside(0) : QString();
    }
    if (p.isRelation()) {
        const auto* target = std::get_if<Record*>(&value);
        // The null test must precede the dereferences. A deleted record counts as missing, and a
        // live one of an unrelated kind is refused too.
        if (!target || !*target || !(*target)->isLive() || !(*target)->entity().isKindOf(p.targetEntity()))
            return QStringLiteral("Verweis auf einen fehlenden Datensatz %1").arg(where());
        return {};
    }
    // Index 0 of the variant is the empty value, so the type with enumerator 0 is held at index 1.
    if (value.index() != static_cast<std::size_t>(p.type) + 1)
        return QStringLiteral("ein Eintrag der falschen Art %1").arg(where());
    if (const auto* n = std::get_if<std::int64_t>(&value); n && (*n < min || *n > max))
        return outside(*n);
    if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d))
        return QStringLiteral("ungültige Zahl %1").arg(where());
    return {};
}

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
    for (const Entity* e : entities_) {
        std::vector<FieldRule>& rules = rules_[e];
        for (int key = 0; key < e->propertyCount(); ++key) {
            const Property& p = e->property(key);
            FieldRule rule{e, &p, p.min, p.max};
            // The lookup can be dereferenced without a test because the loop above has already
            // thrown for a range whose record kind is unknown.
            for (const FieldRange& r : ranges_)
                if (std::string_view(r.field) == p.name && e->isKindOf(*find(QLatin1String(r.entity)))) {
                    // Ranges only ever narrow: a field's own 0 to 100 combined with 1 to 500 gives
                    // 1 to 100.
                    rule.min = std::max(rule.min, r.min);
                    rule.max = std::min(rule.max, r.max);
                }
            rules.push_back(rule);
        }
    }
}

std::pair<std::int64_t, std::int64_t> Model::range(const Entity& entity, int key) const
{
    const FieldRule& r = rule(entity, key);
    return {r.min, r.max};
}

// Looks the kind up by the address of its Entity, so a kind that was not passed to the constructor
// throws.
const std::vector<FieldRule>& Model::rulesOf(const Entity& entity) const
{
    const auto it = rules_.find(&entity);
    if (it == rules_.end())
        throw std::logic_error(std::string("record kind outside the model: ") + entity.name());
    return it->second;
}

// The key is not checked against the number of fields; the caller must pass one that belongs to
// this entity.
const FieldRule& Model::rule(const Entity& entity, int key) const
{
    return rulesOf(entity)[static_cast<std::size_t>(key)];
}

QString Model::problem(const Record& record) const
{
    const std::vector<FieldRule>& rules = rulesOf(record.entity());
    for (std::size_t key = 0; key < rules.size(); ++key) {
        // To-many relations are kept in the record's sets, so there is no single value to judge.
        if (rules[key].property->kind == PropertyKind::ToMany)
            continue;
        QString why = rules[key].problem(record.value(static_cast<int>(key)));
        if (!why.isEmpty())
            return why;
    }
    return {};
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
    // Calling an empty std::function would throw, and a model may come without a setup.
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
