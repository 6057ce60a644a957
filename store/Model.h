#pragma once

#include "Value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace store {

class Context;
class Entity;
class Database;
class Record;
struct Property;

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

// What one field of one record kind may hold in a document: a value of the field's type, a whole
// number within the field's range, a finite decimal, a link to a record of the kind the relation
// names. Opening refuses a file that breaks it, saving refuses to write it, and every import
// refuses a file that would bring it in: what is written always opens again.
struct FieldRule {
    const Entity* entity = nullptr;
    const Property* property = nullptr;
    std::int64_t min = 0;
    std::int64_t max = 0;

    // Why the value may not stand in the field, in German, naming the field and its table; empty
    // when it may.
    QString problem(const Value& value) const;
    // "im Feld „nr“ der Tabelle „Kurs“"
    QString where() const;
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
    const FieldRule& rule(const Entity& entity, int key) const;
    // The first field of the record that breaks its rule, in German; empty when none does.
    QString problem(const Record& record) const;

private:
    const std::vector<FieldRule>& rulesOf(const Entity& entity) const;

    int version_;
    std::vector<const Entity*> entities_;
    std::vector<MigrationStep> steps_;
    Setup setup_;
    std::vector<FieldRange> ranges_;
    std::unordered_map<const Entity*, std::vector<FieldRule>> rules_;
};

} // namespace store
