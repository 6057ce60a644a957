#include "Einstellungen.h"

#include <gtest/gtest.h>

namespace {

// Every test starts with preferences kept in memory and nothing stored, so that no test reaches
// the user's own file or sees what an earlier test left.
class FrischePraeferenzen : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Einstellungen::verwendeDatei(QString()); }
};

const bool angemeldet = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischePraeferenzen);
    return true;
}();

} // namespace
