#include "Einstellungen.h"
#include "Gebietsschema.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One widget application for the whole test process (controls and shell tests share it). Its
// preferences stay in memory, so that tests neither need a display nor touch the user's settings.
class QtUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        Einstellungen::verwendeDatei(QString());
        // German whatever the test's locale, as the program starts.
        gebietsschema::stelleEin();
        app_ = std::make_unique<QApplication>(argc_, argv_);
        gebietsschema::stelleUmgebungWiederHer();
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "tavo_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const qtUmgebung = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

} // namespace
