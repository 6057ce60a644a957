/*
 * Base fixture for the exchange tests: it builds an empty school and offers short ways to fill and
 * search it. SetUp calls neueSchule before each test; the tests then create records with neu
 * inside aktion and find them again with mitKuerzel.
 */
#pragma once

#include "Austauschformat.h"
#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "Records.h"

#include <gtest/gtest.h>

// A school in a fresh document, with preferences held in memory only.
class Austauschschule : public ::testing::Test {
protected:
    std::unique_ptr<store::Context> ctx = std::make_unique<store::Context>(datenmodell());
    Schule* schule = nullptr;
    OhneFortschritt still;

    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        neueSchule();
    }

    // Replaces the whole context, so schule and the record pointers taken before the call must not
    // be used afterwards.
    void neueSchule()
    {
        ctx = std::make_unique<store::Context>(datenmodell());
        store::Context::Action a(*ctx, QStringLiteral("Aufbau"));
        schule = ctx->insert<Schule>();
        schule->versionenErzeugen();
    }

    template <class F>
    void aktion(F&& f)
    {
        store::Context::Action a(*ctx, QStringLiteral("Test"));
        f();
    }

    // Abbreviation and number reach only types derived from Element; for other types the arguments
    // are silently dropped.
    template <class T>
    T* neu(const QString& kuerzel = {}, int nr = 0)
    {
        T* t = ctx->insert<T>();
        t->setSchule(schule);
        if constexpr (std::is_base_of_v<Element, T>) {
            t->setKuerzel(kuerzel);
            t->setNr(nr);
        }
        return t;
    }

    template <class T>
    T* mitKuerzel(const QString& kuerzel) const
    {
        for (T* t : ctx->all<T>())
            if (t->kuerzel() == kuerzel)
                return t;
        return nullptr;
    }
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of QString.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
