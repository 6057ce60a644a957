#pragma once

#include "Context.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

// Records of one kind grouped by a key taken from their fields (a school and a date, say). It hears
// every change of the store, undo and redo included, so every group is exact at every moment and no
// cached answer can outlive the records behind it. A group lists its records oldest first, so
// "any one of them" is always the same one.
template <class T, class Schluessel>
class Gruppenindex {
public:
    // The key of a record, or none while the record belongs to no group.
    using Schluesselfunktion = std::optional<Schluessel> (*)(const T&);

    Gruppenindex(store::Context& context, Schluesselfunktion schluessel)
        : schluessel_(schluessel)
    {
        for (T* r : context.all<T>())
            ordne(r);
        listening_ = context.listen([this](const store::Change& c) {
            if (c.record->is<T>())
                ordne(static_cast<T*>(c.record));
        });
    }

    Gruppenindex(const Gruppenindex&) = delete;
    Gruppenindex& operator=(const Gruppenindex&) = delete;

    const std::vector<T*>& gruppe(const Schluessel& schluessel) const
    {
        static const std::vector<T*> leer;
        const auto it = gruppen_.find(schluessel);
        return it == gruppen_.end() ? leer : it->second;
    }

    // The records of the groups from `von` up to but not including `bis`, in key order.
    std::vector<T*> imBereich(const Schluessel& von, const Schluessel& bis) const
    {
        std::vector<T*> result;
        for (auto it = gruppen_.lower_bound(von); it != gruppen_.end() && it->first < bis; ++it)
            result.insert(result.end(), it->second.begin(), it->second.end());
        return result;
    }

private:
    void ordne(T* r)
    {
        const std::optional<Schluessel> neu = r->isLive() ? schluessel_(*r) : std::nullopt;
        const auto alt = platz_.find(r);
        if (alt != platz_.end() && neu == alt->second)
            return;
        if (alt != platz_.end())
            nimmHeraus(alt);
        if (!neu)
            return;
        std::vector<T*>& g = gruppen_[*neu];
        g.insert(std::upper_bound(g.begin(), g.end(), r, [](const T* a, const T* b) { return a->id() < b->id(); }), r);
        platz_.emplace(r, *neu);
    }

    void nimmHeraus(typename std::unordered_map<const T*, Schluessel>::iterator platz)
    {
        const auto g = gruppen_.find(platz->second);
        std::erase(g->second, platz->first);
        if (g->second.empty())
            gruppen_.erase(g);
        platz_.erase(platz);
    }

    Schluesselfunktion schluessel_;
    std::map<Schluessel, std::vector<T*>> gruppen_;
    std::unordered_map<const T*, Schluessel> platz_;
    store::CallbackList<store::Change>::Subscription listening_;
};
