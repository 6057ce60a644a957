/*
 * Defines the four record types the store tests work with and one shared model of them, at version
 * 3.
 */
#include "TestRecords.h"

STORE_ENTITY(Halter, store::Record, HALTER_PROPERTIES)
STORE_ABSTRACT_ENTITY(Basis, store::Record, BASIS_PROPERTIES)
STORE_ENTITY(Teil, Basis, TEIL_PROPERTIES)
STORE_ENTITY(Marke, store::Record, MARKE_PROPERTIES)

const store::Model& testModel()
{
    static const store::Model model(3, {&Halter::entity(), &Basis::entity(), &Teil::entity(), &Marke::entity()});
    return model;
}
