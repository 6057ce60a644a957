/*
 * Checks which feedback addresses are accepted and what sending feedback would launch or report,
 * without launching anything. The address test calls the validator directly. The fixture's tests
 * first store name and address in the shared settings, then call Rueckmeldung::sende with a set of
 * callbacks, and finally compare the two lists those callbacks filled. Two switches in the fixture
 * decide whether the mail program is found and whether a start succeeds.
 */
#include "AppUmgebung.h"

#include "Rueckmeldung.h"

namespace {

TEST(Rueckmeldung, OnlyPlainAddressesAreAccepted)
{
    // Pairs of input and expected verdict. The domain needs a dot with text on both sides, so
    // "planer@schule", "planer@schule." and "planer@.de" all fail. A trailing newline or
    // zero-width space is refused rather than trimmed away. Leading hyphens are refused too, since
    // a command-line program could take such an address for an option.
    const std::pair<const char*, bool> faelle[] = {
        {"planer@schule.de", true},
        {"vorname.nachname+stundenplan@mail.schule-x.de", true},
        {"m\u00FCller@schule.de", true},
        {"", false},
        {"planer", false},
        {"@schule.de", false},
        {"planer@", false},
        {"planer@schule", false},
        {"planer@schule.", false},
        {"planer@.de", false},
        {"planer@@schule.de", false},
        {"pla@ner@schule.de", false},
        {"planer @schule.de", false},
        {"planer@schule.de\n", false},
        {"planer@schule.de\tBcc", false},
        {"\"Planer\" <planer@schule.de>", false},
        {"planer@schule.de,chef@schule.de", false},
        {"planer@schule.de;x", false},
        {"planer@schule.de\u200B", false},
        {"--attach@schule.de", false},
    };
    // EXPECT_EQ lets the remaining addresses run after a failure, and the streamed address tells
    // which one failed.
    for (const auto& [adresse, gueltig] : faelle)
        EXPECT_EQ(Rueckmeldung::istGueltigeAdresse(QString::fromUtf8(adresse)), gueltig) << adresse;
}

// Records what would be started instead of starting it.
class RueckmeldungTest : public AppTest {
protected:
    // The callbacks capture the fixture, so they read the switches when called: a test may change
    // a switch before any send. The fixture has to outlive the returned object.
    Rueckmeldung::Umgebung umgebung()
    {
        // The members are filled by position: find a program, start it, open a link, show a
        // message. An empty path stands for a program that is not installed.
        return {
            [this](const QString& programm) { return programmDa_ ? "/usr/bin/" + programm : QString(); },
            [this](const QString& programm, const QStringList& argumente) {
                // Path and arguments land in one flat list, so the path comes first and the last
                // argument is the last entry.
                gestartet_ << programm << argumente;
                return startGelingt_;
            },
            [this](const QUrl& url) {
                // The encoded form keeps the percent escapes visible to the comparison.
                gestartet_ << url.toString(QUrl::FullyEncoded);
                return startGelingt_;
            },
            [this](const QString& text, const QString& info) { meldungen_ << text + " | " + info; },
        };
    }

    void stelleEin(const QString& name, const QString& adresse)
    {
        Einstellungen::instanz().setze(praef::feedbackName, name);
        Einstellungen::instanz().setze(praef::feedbackAdresse, adresse);
    }

    bool programmDa_ = true;
    bool startGelingt_ = true;
    QStringList gestartet_;
    QStringList meldungen_;
};

TEST_F(RueckmeldungTest, XdgEmailGetsTheMessageAsAnArgumentList)
{
    stelleEin(QStringLiteral("Max \"Mäx\" Muster"), QStringLiteral("planer@schule.de"));
    Rueckmeldung::sende(umgebung());
    // The name is put in quotes and its own quotes are escaped with backslashes. Each argument
    // stays one list entry despite its spaces.
    EXPECT_EQ(gestartet_, QStringList({"/usr/bin/xdg-email", "--utf8", "--subject", "Feedback zu MacKavelo4", "--body",
                                       "\n", "--to", "\"Max \\\"Mäx\\\" Muster\" <planer@schule.de>"}));
    EXPECT_TRUE(meldungen_.isEmpty());

    // The list keeps growing across sends, so it is emptied first. Without a name the address
    // stands bare, with no angle brackets.
    gestartet_.clear();
    stelleEin(QString(), QStringLiteral("planer@schule.de"));
    Rueckmeldung::sende(umgebung());
    EXPECT_EQ(gestartet_.last(), QStringLiteral("planer@schule.de"));
}

TEST_F(RueckmeldungTest, WithoutXdgEmailAMailtoLinkIsOpened)
{
    programmDa_ = false;
    // In a mailto link "?", "&" and "=" separate header fields, so inside the address they must
    // become %3F, %26 and %3D. The ü becomes its two UTF-8 bytes, %C3%BC.
    stelleEin(QStringLiteral("Planer"), QStringLiteral("m\u00FCller&co?x=1@schule.de"));
    Rueckmeldung::sende(umgebung());
    EXPECT_EQ(gestartet_, QStringList{"mailto:m%C3%BCller%26co%3Fx%3D1@schule.de"
                                      "?subject=Feedback%20zu%20MacKavelo4&body=%0A"});
}

TEST_F(RueckmeldungTest, AMissingOrBadAddressStartsNothing)
{
    stelleEin(QStringLiteral("Planer"), QString());
    Rueckmeldung::sende(umgebung());
    stelleEin(QStringLiteral("Planer"), QStringLiteral("planer@schule.de -o x"));
    Rueckmeldung::sende(umgebung());
    EXPECT_TRUE(gestartet_.isEmpty());
    // The messages of both sends, in order: a missing address and an invalid one are told apart.
    EXPECT_EQ(meldungen_,
              QStringList({"Die Rückmeldung kann nicht verfasst werden. | Es ist keine Adresse für Rückmeldungen "
                           "eingestellt.",
                           "Die Rückmeldung kann nicht verfasst werden. | Die Adresse für Rückmeldungen "
                           "„planer@schule.de -o x“ ist keine gültige E-Mail-Adresse."}));
}

TEST_F(RueckmeldungTest, AMailProgramThatDoesNotStartIsTold)
{
    stelleEin(QString(), QStringLiteral("planer@schule.de"));
    startGelingt_ = false;
    // Covers both routes, the program and then the link. Clearing the messages in each round keeps
    // the expected list at one entry.
    for (const bool da : {true, false}) {
        programmDa_ = da;
        meldungen_.clear();
        Rueckmeldung::sende(umgebung());
        EXPECT_EQ(meldungen_, QStringList{"Die Rückmeldung kann nicht verfasst werden. | Das E-Mail-Programm konnte "
                                          "nicht gestartet werden."});
    }
}

} // namespace
