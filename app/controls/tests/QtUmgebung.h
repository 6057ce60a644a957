#pragma once

#include "Einstellungen.h"

#include <gtest/gtest.h>

// Each test starts with empty preferences, kept in memory only.
class MitEinstellungen : public ::testing::Test {
protected:
    void SetUp() override { Einstellungen::verwendeDatei(QString()); }
};
