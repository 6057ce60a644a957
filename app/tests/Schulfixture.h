#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"

#include <functional>

// A school of its own context, built by hand; every change runs in an action as in the program.
struct Schulfixture {
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;

    explicit Schulfixture(int wochen = 1)
    {
        aendere([&] {
            schule = ctx.insert<Schule>();
            schule->setMaximaleWochen(wochen);
        });
    }

    void aendere(const std::function<void()>& aenderung)
    {
        store::Context::Action action(ctx, QStringLiteral("Test"));
        aenderung();
    }

    template <class T>
    T* neu()
    {
        T* r = nullptr;
        aendere([&] {
            r = ctx.insert<T>();
            r->setSchule(schule);
        });
        return r;
    }
};
