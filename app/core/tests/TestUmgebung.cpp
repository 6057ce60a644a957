#include "Einstellungen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// Fonts and their metrics need a QGuiApplication; it lives until the process
// ends. Before anything else the preferences are kept in memory, so that no
// test can reach the user's own file.
class GuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        Einstellungen::verwendeDatei(QString());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tavo_appcore_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

} // namespace
