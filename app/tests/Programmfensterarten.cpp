#include "Einstellungsregistrierung.h"
#include "Fensterfabrik.h"
#include "Grunddatenregistrierung.h"
#include "Kursregistrierung.h"
#include "Manuellregistrierung.h"
#include "Planfensterregistrierung.h"
#include "Vertretungsregistrierung.h"
#include "Werkzeugregistrierung.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The shell's tests see the window kinds the program registers at start-up, with their numbers and
// menu entries, but no window maker: each test registers the makers it needs.
class Programmfensterarten : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The manual window follows the focus of the one application, made before (QtUmgebung).
        ASSERT_NE(qApp, nullptr);
        registrierePlanfenster();
        registriereWerkzeugfenster();
        registriereGrunddatenfenster();
        registriereKursfenster();
        registriereEinstellungen();
        registriereManuellfenster();
        registriereVertretungsfenster();
        Fensterfabrik::instanz().vergissAlle();
    }
};

const auto* const programmumgebung = ::testing::AddGlobalTestEnvironment(new Programmfensterarten);

} // namespace
