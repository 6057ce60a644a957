#include "Context.h"

#include "Entity.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace store {

namespace {
Record* recordOf(const Value& value)
{
    return std::holds_alternative<Record*>(value) ? std::get<Record*>(value) : nullptr;
}

// Memory that nothing reads any more, given back on a thread of its own: an import's undo step
// holds millions of changes, and freeing them, or the announcement that names every record it
// touched, stalled the windows for a third of a second. What is freed there names records but
// never reads them, and the strings it holds are shared safely across threads.
class Disposal {
public:
    // Below this many items freeing in place costs less than handing over.
    static constexpr std::size_t inPlaceBelow = 10000;

    static Disposal& instance()
    {
        static Disposal disposal;
        return disposal;
    }

    template <class T>
    void dispose(T garbage)
    {
        auto held = std::make_shared<T>(std::move(garbage));
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(held));
            if (!worker_.joinable())
                worker_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
    }

    ~Disposal()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (worker_.joinable())
            worker_.join();
    }

private:
    Disposal() = default;

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            std::shared_ptr<void> next = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            next.reset();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<void>> queue_;
    bool stop_ = false;
    std::thread worker_;
};

bool matchesType(const Value& value, ValueType type)
{
    switch (type) {
    case ValueType::Bool: return std::holds_alternative<bool>(value);
    case ValueType::Int: return std::holds_alternative<std::int64_t>(value);
    case ValueType::Double: return std::holds_alternative<double>(value);
    case ValueType::String: return std::holds_alternative<QString>(value);
    case ValueType::Date: return std::holds_alternative<QDate>(value);
    case ValueType::DateTime: return std::holds_alternative<QDateTime>(value);
    case ValueType::Bytes: return std::holds_alternative<QByteArray>(value);
    }
    return false;
}

const RecordSet emptySet;

// Freeing a dead record costs ten times as much as walking a change (up to 50 ms for a full piece
// under load): a piece frees a quarter as many.
constexpr std::size_t freedPerPiece = 1024;
} // namespace

Context::Context(const Model& model) : model_(model)
{
    for (const Entity* e : model_.concreteEntities())
        live_[e];
    model_.setUp(*this);
}

Context::~Context() = default;

// ---------------------------------------------------------------- records

Record* Context::insert(const Entity& entity)
{
    if (!inAction())
        throw std::logic_error("insert outside an action");
    Record* record = adopt(entity.instantiate(), nextId_);
    journal(Change{.kind = Change::Kind::Insert, .record = record});
    return record;
}

Record* Context::adopt(std::unique_ptr<Record> record, std::int64_t id)
{
    record->context_ = this;
    record->id_ = id;
    Record* adopted = record.get();
    byId_[id] = std::move(record);
    nextId_ = std::max(nextId_, id + 1);
    return adopted;
}

void Context::remove(Record* record)
{
    if (!record || !record->live_ || record->deleting_)
        return;
    checkWritable(record);
    // A cascade that leads back here stops at the check above.
    struct Deleting {
        bool& flag;
        explicit Deleting(bool& f) : flag(f) { flag = true; }
        ~Deleting() { flag = false; }
    } deleting(record->deleting_);
    const Entity& entity = record->entity();
    for (int key = 0; key < entity.propertyCount(); ++key) {
        const Property& p = entity.property(key);
        std::vector<Record*> targets;
        if (p.kind == PropertyKind::ToOne && record->toOne(key))
            targets.push_back(record->toOne(key));
        else if (p.kind == PropertyKind::ToMany)
            targets = record->toMany(key).items();
        for (Record* target : targets) {
            if (p.kind == PropertyKind::ToOne)
                setToOne(record, key, nullptr);
            else
                unlink(record, key, target);
            if (p.deleteRule == DeleteRule::Cascade)
                remove(target);
        }
    }
    journal(Change{.kind = Change::Kind::Delete, .record = record});
}

const RecordSet& Context::allSet(const Entity& entity) const
{
    auto it = live_.find(&entity);
    return it == live_.end() ? emptySet : it->second;
}

const std::vector<Record*>& Context::all(const Entity& entity) const
{
    return allSet(entity).items();
}

Record* Context::byId(std::int64_t id) const
{
    const auto found = byId_.find(id);
    if (found == byId_.end())
        return nullptr;
    Record* record = found->second.get();
    return record->live_ ? record : nullptr;
}

std::size_t Context::liveCount() const
{
    std::size_t n = 0;
    for (const auto& [entity, set] : live_)
        n += set.size();
    return n;
}

void Context::registerRecord(Record* record)
{
    record->live_ = true;
    live_[&record->entity()].insert(record);
}

void Context::unregisterRecord(Record* record)
{
    record->live_ = false;
    live_[&record->entity()].erase(record);
}

// ---------------------------------------------------------------- relations

void Context::checkWritable(const Record* record) const
{
    if (!inAction())
        throw std::logic_error(std::string("change outside an action: ") + record->entity().name());
    if (record->context_ != this || !record->live_)
        throw std::logic_error(std::string("change of a deleted or foreign record: ") + record->entity().name());
}

void Context::checkTarget(const Record* record, int key, const Record* target) const
{
    const Property& p = record->entity().property(key);
    if (!p.isRelation())
        throw std::logic_error(std::string(record->entity().name()) + "." + p.name + " is no relation");
    if (target && (target->context_ != this || !target->live_ || !target->entity().isKindOf(p.targetEntity())))
        throw std::logic_error(std::string(record->entity().name()) + "." + p.name + ": wrong target");
}

void Context::setValue(Record* record, int key, Value value)
{
    checkWritable(record);
    const Property& p = record->entity().property(key);
    if (p.kind == PropertyKind::ToOne)
        return setToOne(record, key, recordOf(value));
    if (p.kind == PropertyKind::ToMany || !(std::holds_alternative<std::monostate>(value) || matchesType(value, p.type)))
        throw std::logic_error(std::string(record->entity().name()) + "." + p.name + ": wrong value type");
    primSet(record, key, std::move(value));
}

void Context::setToOne(Record* record, int key, Record* target)
{
    checkWritable(record);
    checkTarget(record, key, target);
    Record* old = record->toOne(key);
    if (old == target)
        return;
    const int inverse = record->entity().property(key).inverse;
    primSet(record, key, target ? Value{target} : Value{});
    if (old)
        detach(old, inverse, record);
    if (target)
        attach(target, inverse, record);
}

void Context::link(Record* record, int key, Record* other)
{
    checkWritable(record);
    checkTarget(record, key, other);
    if (!other || record->toMany(key).contains(other))
        return;
    primAdd(record, key, other);
    attach(other, record->entity().property(key).inverse, record);
}

void Context::unlink(Record* record, int key, Record* other)
{
    checkWritable(record);
    if (!other || !record->toMany(key).contains(other))
        return;
    primRemove(record, key, other);
    detach(other, record->entity().property(key).inverse, record);
}

// Makes `target`'s inverse side point at `record`. A to-one inverse that pointed elsewhere is
// taken away from its previous holder first, so that both sides always agree.
void Context::attach(Record* target, int inverseKey, Record* record)
{
    const Property& inverse = target->entity().property(inverseKey);
    if (inverse.kind == PropertyKind::ToMany) {
        primAdd(target, inverseKey, record);
        return;
    }
    Record* previous = target->toOne(inverseKey);
    if (previous == record)
        return;
    if (previous) {
        const int forward = inverse.inverse;
        if (previous->entity().property(forward).kind == PropertyKind::ToMany)
            primRemove(previous, forward, target);
        else
            primSet(previous, forward, Value{});
    }
    primSet(target, inverseKey, Value{record});
}

void Context::detach(Record* target, int inverseKey, Record* record)
{
    if (target->entity().property(inverseKey).kind == PropertyKind::ToMany)
        primRemove(target, inverseKey, record);
    else if (target->toOne(inverseKey) == record)
        primSet(target, inverseKey, Value{});
}

// ---------------------------------------------------------------- journal

void Context::primSet(Record* record, int key, Value value)
{
    if (record->value(key) == value)
        return;
    journal(Change{.kind = Change::Kind::Set, .record = record, .key = key, .oldValue = record->value(key), .newValue = std::move(value)});
}

void Context::primAdd(Record* record, int key, Record* other)
{
    if (!record->toMany(key).contains(other))
        journal(Change{.kind = Change::Kind::Add, .record = record, .key = key, .other = other});
}

void Context::primRemove(Record* record, int key, Record* other)
{
    if (record->toMany(key).contains(other))
        journal(Change{.kind = Change::Kind::Remove, .record = record, .key = key, .other = other});
}

void Context::journal(Change change)
{
    apply(change);
    current_->changes.push_back(std::move(change));
    // A deque keeps its elements in place while a reaction journals more.
    if (!reactions_.empty())
        reactions_.call(current_->changes.back());
}

// The one place where the graph changes: forward for actions and redo, with inverted changes for undo.
void Context::apply(const Change& change)
{
    Record* record = change.record;
    switch (change.kind) {
    case Change::Kind::Set:
        record->values_[static_cast<std::size_t>(change.key)] = change.newValue;
        break;
    case Change::Kind::Add:
        record->sets_[static_cast<std::size_t>(record->entity().property(change.key).setSlot)].insert(change.other);
        break;
    case Change::Kind::Remove:
        record->sets_[static_cast<std::size_t>(record->entity().property(change.key).setSlot)].erase(change.other);
        break;
    case Change::Kind::Insert:
        registerRecord(record);
        deadCandidates_.erase(record);
        deadUnsaved_.erase(record);
        break;
    case Change::Kind::Delete:
        unregisterRecord(record);
        break;
    }
    std::uint64_t& dirtyKeys = dirty_[record];
    if (change.kind == Change::Kind::Add || change.kind == Change::Kind::Remove)
        dirtyKeys |= std::uint64_t{1} << change.key;
    pending_.add(change);
    ++revision_;
    if (!listeners_.empty())
        listeners_.call(change);
}

// ---------------------------------------------------------------- actions

Context::Action::Action(Context& context, const QString& name)
    : context_(context), uncaught_(std::uncaught_exceptions())
{
    context_.begin(name);
}

Context::Action::~Action()
{
    if (over_)
        return;
    if (std::uncaught_exceptions() > uncaught_)
        context_.abort();
    else
        context_.commit();
}

void Context::Action::takeBack()
{
    if (!over_) {
        over_ = true;
        context_.abort();
    }
}

void Context::begin(const QString& name)
{
    if (marks_.empty()) {
        current_ = Step{name, {}};
        pending_ = ChangeSet(name, ChangeSet::Origin::Action);
    }
    marks_.push_back(current_->changes.size());
}

void Context::commit()
{
    marks_.pop_back();
    if (!marks_.empty())
        return;
    Step step = std::move(*current_);
    current_.reset();
    if (!step.changes.empty()) {
        forgetSteps(redo_, Change::Kind::Insert);
        redo_.clear();
        undo_.push_back(std::move(step));
        if (undo_.size() > undoLimit_) {
            std::vector<Step> oldest;
            oldest.push_back(std::move(undo_.front()));
            undo_.pop_front();
            forgetSteps(oldest, Change::Kind::Delete);
        }
    }
    announce(pending_);
}

// Takes back what the innermost open action changed; its enclosing actions stay open.
void Context::abort()
{
    const std::size_t mark = marks_.back();
    auto& changes = current_->changes;
    while (changes.size() > mark) {
        apply(changes.back().inverted());
        changes.pop_back();
    }
    commit();
}

QString Context::undoName() const
{
    return undo_.empty() ? QString{} : undo_.back().name;
}

QString Context::redoName() const
{
    return redo_.empty() ? QString{} : redo_.back().name;
}

void Context::undo()
{
    if (inAction() || undo_.empty())
        return;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    replay(redo_.back(), true, ChangeSet::Origin::Undo);
}

void Context::redo()
{
    if (inAction() || redo_.empty())
        return;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    replay(undo_.back(), false, ChangeSet::Origin::Redo);
}

void Context::replay(Step& step, bool backwards, ChangeSet::Origin origin)
{
    pending_ = ChangeSet(step.name, origin);
    if (backwards) {
        for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it)
            apply(it->inverted());
    } else {
        for (const Change& change : step.changes)
            apply(change);
    }
    announce(pending_);
}

void Context::clearUndo()
{
    const std::function<bool()> piece = clearUndoInPieces();
    while (piece()) {
    }
}

// The steps are taken out at once, then walked for the records that no step can bring back any
// more, which are freed a piece at a time; the steps themselves go back on the worker.
std::function<bool()> Context::clearUndoInPieces()
{
    struct Forgetting {
        std::vector<Step> steps; // the undo side first: its deletions are final; the redo side's insertions are
        std::size_t undoSide = 0;
        std::size_t step = 0;
        std::size_t change = 0;
    };
    auto forgetting = std::make_shared<Forgetting>();
    forgetting->steps.assign(std::make_move_iterator(undo_.begin()), std::make_move_iterator(undo_.end()));
    forgetting->undoSide = undo_.size();
    std::move(redo_.begin(), redo_.end(), std::back_inserter(forgetting->steps));
    undo_.clear();
    redo_.clear();
    return [this, forgetting] {
        Forgetting& f = *forgetting;
        for (std::size_t budget = pieceSize; f.step < f.steps.size() && budget > 0;) {
            const std::deque<Change>& changes = f.steps[f.step].changes;
            const Change::Kind finalKind = f.step < f.undoSide ? Change::Kind::Delete : Change::Kind::Insert;
            for (; f.change < changes.size() && budget > 0; ++f.change, --budget)
                if (changes[f.change].kind == finalKind && !changes[f.change].record->live_)
                    deadCandidates_.insert(changes[f.change].record);
            if (f.change == changes.size()) {
                ++f.step;
                f.change = 0;
            }
        }
        if (f.step < f.steps.size() || freeDeadRecordsPiece())
            return true;
        std::size_t changes = 0;
        for (const Step& step : f.steps)
            changes += step.changes.size();
        if (changes >= Disposal::inPlaceBelow)
            Disposal::instance().dispose(std::move(f.steps));
        f.steps.clear();
        f.step = 0;
        return false;
    };
}

void Context::announce(ChangeSet& changes)
{
    ChangeSet announced = std::move(changes);
    changes = ChangeSet();
    if (!announced.empty())
        subscribers_.call(announced);
    if (announced.records().size() >= Disposal::inPlaceBelow)
        Disposal::instance().dispose(std::move(announced));
}

Context::Subscription Context::subscribe(std::function<void(const ChangeSet&)> subscriber)
{
    return subscribers_.add(std::move(subscriber));
}

CallbackList<Change>::Subscription Context::listen(std::function<void(const Change&)> listener)
{
    return listeners_.add(std::move(listener));
}

CallbackList<Change>::Subscription Context::react(std::function<void(const Change&)> reaction)
{
    return reactions_.add(std::move(reaction));
}

std::size_t Context::nextServiceSlot()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

// ---------------------------------------------------------------- memory

// Steps that can no longer be replayed: the records they deleted (undo side) or inserted (redo
// side) are dead for good and can be freed once the file no longer needs to hear of them.
void Context::forgetSteps(std::vector<Step>& steps, Change::Kind finalKind)
{
    for (const Step& step : steps)
        for (const Change& change : step.changes)
            if (change.kind == finalKind && !change.record->live_)
                deadCandidates_.insert(change.record);
    freeDeadRecords();
}

void Context::freeDeadRecords()
{
    while (freeDeadRecordsPiece()) {
    }
}

// Once nothing is left to write, the records that waited for the file can go too.
bool Context::freeDeadRecordsPiece()
{
    std::unordered_set<Record*>& from = deadCandidates_.empty() && dirty_.empty() ? deadUnsaved_ : deadCandidates_;
    for (std::size_t n = 0; n < freedPerPiece && !from.empty(); ++n) {
        Record* record = from.extract(from.begin()).value();
        if (record->live_)
            continue;
        if (dirty_.count(record))
            deadUnsaved_.insert(record);
        else
            byId_.erase(record->id_);
    }
    return !deadCandidates_.empty() || (dirty_.empty() && !deadUnsaved_.empty());
}

// An import leaves hundreds of thousands of records to write; handing the map over costs nothing.
void Context::allSaved()
{
    if (dirty_.size() >= Disposal::inPlaceBelow)
        Disposal::instance().dispose(std::exchange(dirty_, {}));
    else
        dirty_.clear();
}

} // namespace store
