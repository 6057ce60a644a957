/*
 * Gives each test an empty document with one school, whose creation is a finished undo step before
 * the test body starts.
 */
#pragma once

#include "Context.h"
#include "Datenmodell.h"
#include "Regelhilfe.h"
#include "Records.h"

#include <gtest/gtest.h>

// A school in a fresh document.
class SchulAufbau : public ::testing::Test {
protected:
    store::Context ctx{datenmodell()};
    Schule* schule = nullptr;

    void SetUp() override
    {
        store::Context::Action a(ctx, QStringLiteral("Aufbau"));
        schule = ctx.insert<Schule>();
    }

    // The action ends when f has returned, so everything f changes is undone by one ctx.undo().
    template <class F>
    void aktion(F&& f)
    {
        store::Context::Action a(ctx, QStringLiteral("Test"));
        f();
    }

    // Opens no action; callers wrap it in aktion.
    template <class T>
    T* neu()
    {
        T* t = ctx.insert<T>();
        t->setSchule(schule);
        return t;
    }

    Zeit* zeit(int woche, int nr, const QString& text)
    {
        auto* z = neu<Zeit>();
        z->setWoche(woche);
        z->setNr(nr);
        z->speichereText(text);
        return z;
    }
};
