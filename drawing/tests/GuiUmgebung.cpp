/*
 * Gives the whole test program one QGuiApplication, made before the first test and destroyed after
 * the last.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fonts and their measures need a GUI application; drawing needs no widgets.
class GuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // QGuiApplication refers to argc and argv as long as it lives, so they are members and not
    // locals of SetUp().
    int argc_ = 1;
    char name_[24] = "tavo_drawing_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

} // namespace
