#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace store {

class Context;
class Entity;
class Database;

// A step that brings a document file from format version `from` to `from + 1`, beyond what is
// inferred (new tables and columns are added by themselves).
struct MigrationStep {
    int from = 0;
    std::function<void(Database&)> run;
};

// The whole numbers an integer field may hold in a file that is opened: the field of the named
// record kind and of every kind derived from it. Opening refuses a file with a value outside.
struct FieldRange {
    const char* entity;
    const char* field;
    std::int64_t min;
    std::int64_t max;
};

// The record kinds of one document format and its version.
class Model {
public:
    using Setup = std::function<void(Context&)>;

    // `setup` runs for every new context of this model, before any record exists: the place for
    // the model's reactions.
    Model(int version, std::vector<const Entity*> entities, std::vector<MigrationStep> steps = {},
          Setup setup = {}, std::vector<FieldRange> ranges = {});

    int version() const { return version_; }
    const std::vector<const Entity*>& entities() const { return entities_; }
    std::vector<const Entity*> concreteEntities() const;
    const std::vector<MigrationStep>& steps() const { return steps_; }
    const Entity* find(const QString& name) const;
    void setUp(Context& context) const;
    // The narrowest of the field's own range and the model's ranges for it.
    std::pair<std::int64_t, std::int64_t> range(const Entity& entity, int key) const;

private:
    int version_;
    std::vector<const Entity*> entities_;
    std::vector<MigrationStep> steps_;
    Setup setup_;
    std::vector<FieldRange> ranges_;
};

} // namespace store
