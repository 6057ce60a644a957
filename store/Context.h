#pragma once

#include "Change.h"
#include "Model.h"
#include "Record.h"
#include "Subscription.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace store {

// The in-memory graph of one document. Every change of every record passes through here: it is
// journalled into the open action (one undo step, named in German), keeps the inverse relation
// in step, is heard by listeners at once and announced to subscribers when the action is over,
// and is remembered until the next save.
class Context {
public:
    using Subscription = CallbackList<ChangeSet>::Subscription;

    explicit Context(const Model& model);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const Model& model() const { return model_; }

    // --- records
    template <class T>
    T* insert() { return static_cast<T*>(insert(T::entity())); }
    Record* insert(const Entity& entity);
    // Deletes the record; its relations follow their delete rules.
    void remove(Record* record);
    // The live records of one concrete kind, in no particular order.
    const std::vector<Record*>& all(const Entity& entity) const;
    template <class T>
    RecordSetView<T> all() const { return RecordSetView<T>(allSet(T::entity())); }
    Record* byId(std::int64_t id) const;
    std::size_t liveCount() const;

    // --- actions: every change happens inside one
    class Action {
    public:
        Action(Context& context, const QString& name);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        // Ends it now and takes back what it changed, as an exception leaving it does: for an
        // action held open across turns of the event loop and given up between two.
        void takeBack();

    private:
        Context& context_;
        int uncaught_;
        bool over_ = false;
    };
    bool inAction() const { return !marks_.empty(); }

    // --- undo
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    QString undoName() const;
    QString redoName() const;
    void undo();
    void redo();
    void clearUndo();
    // The same a few milliseconds at a time, for a caller that keeps an event loop turning: each
    // call does the next piece, false once it is done. Nothing can be undone or redone from the
    // first piece on; an import's undo step takes a tenth of a second to walk.
    [[nodiscard]] std::function<bool()> clearUndoInPieces();
    void setUndoLimit(std::size_t steps) { undoLimit_ = steps; }

    // --- announcements
    // Called once after every action, undo and redo with what it changed.
    [[nodiscard]] Subscription subscribe(std::function<void(const ChangeSet&)> subscriber);
    // Called at once for every elementary change, also by undo and redo, for indexes that must stay
    // exact inside an action. A listener reads; it never changes the graph.
    [[nodiscard]] CallbackList<Change>::Subscription listen(std::function<void(const Change&)> listener);
    // Called after each change made inside an action (not by undo or redo, which replay the
    // reactions' own changes). A reaction may change the graph in turn; its changes join the action.
    [[nodiscard]] CallbackList<Change>::Subscription react(std::function<void(const Change&)> reaction);

    // One object of type T per context, made on first use with T(Context&): indexes and caches
    // that the records share.
    template <class T>
    T& service()
    {
        // Asked for every cell of every plan, so a vector slot per service type, not a hash.
        static const std::size_t slot = nextServiceSlot();
        if (slot >= services_.size())
            services_.resize(slot + 1);
        if (!services_[slot])
            services_[slot] = std::make_shared<T>(*this);
        return *static_cast<T*>(services_[slot].get());
    }

    // --- saving
    bool hasUnsavedChanges() const { return !dirty_.empty(); }
    // Increases with every change applied, also by undo and redo.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Record;
    friend class DocumentFile;
    friend class DocumentLoader;

    struct Step {
        QString name;
        // A deque: an import journals millions of changes, and a vector spent much of the import
        // moving them as it grew.
        std::deque<Change> changes;
    };

    void setValue(Record* record, int key, Value value);
    void link(Record* record, int key, Record* other);
    void unlink(Record* record, int key, Record* other);
    void setToOne(Record* record, int key, Record* target);
    void attach(Record* target, int inverseKey, Record* record);
    void detach(Record* target, int inverseKey, Record* record);

    void primSet(Record* record, int key, Value value);
    void primAdd(Record* record, int key, Record* other);
    void primRemove(Record* record, int key, Record* other);
    void journal(Change change);
    void apply(const Change& change);

    void begin(const QString& name);
    void commit();
    void abort();
    void replay(Step& step, bool backwards, ChangeSet::Origin origin);
    void announce(ChangeSet& changes);

    void checkWritable(const Record* record) const;
    void checkTarget(const Record* record, int key, const Record* target) const;
    const RecordSet& allSet(const Entity& entity) const;
    void registerRecord(Record* record);
    void unregisterRecord(Record* record);
    Record* adopt(std::unique_ptr<Record> record, std::int64_t id);
    void forgetSteps(std::vector<Step>& steps, Change::Kind finalKind);
    void freeDeadRecords();
    // The same a piece at a time; false once no dead record is left to free.
    bool freeDeadRecordsPiece();
    // A save wrote every change: nothing is left to write.
    void allSaved();
    static std::size_t nextServiceSlot();

    // Changes or records a piece of the work in pieces goes through: about a millisecond's worth.
    static constexpr std::size_t pieceSize = 4096;

    const Model& model_;
    // Live and journalled dead records by id. A map, not a vector by id: a file's ids may lie far
    // apart, and memory must follow the number of records, not the largest id.
    std::unordered_map<std::int64_t, std::unique_ptr<Record>> byId_;
    std::unordered_map<const Entity*, RecordSet> live_;
    std::int64_t nextId_ = 1;

    std::optional<Step> current_;
    std::vector<std::size_t> marks_; // change count at the start of each open (nested) action
    ChangeSet pending_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    std::size_t undoLimit_ = 200;

    CallbackList<ChangeSet> subscribers_;
    CallbackList<Change> listeners_;
    CallbackList<Change> reactions_;

    std::unordered_map<Record*, std::uint64_t> dirty_; // record -> to-many keys to rewrite
    std::unordered_set<Record*> deadCandidates_;       // dead records no step can bring back
    // Dead for good, but the file has yet to hear of them: kept apart until the next save, so that
    // an action does not walk them again (a document that is never saved gathers them all).
    std::unordered_set<Record*> deadUnsaved_;
    std::uint64_t revision_ = 0;
    // Last, so that services go first and can still unsubscribe.
    std::vector<std::shared_ptr<void>> services_;
};

} // namespace store
