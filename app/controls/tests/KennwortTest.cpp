/*
 * Checks the password code from the bottom up: first the key derivation, then the stored text form
 * made by erzeuge and tested by passt, then Startkennwort, which keeps that form in the settings.
 * The stored form has four fields parted by "$": scheme, iterations, salt and key. Startkennwort
 * works on two things that must agree, the code spread over several keys and the switch that says
 * whether to ask at start. The tests set both by hand, call one method and read both back.
 */
#include "Kennwortcode.h"
#include "QtUmgebung.h"
#include "Startkennwort.h"

namespace {

constexpr int wenige = 1000; // iterations for the tests' own stored forms

// The last case asks for 40 bytes, more than the 32 that one SHA-256 block yields, so it also
// covers joining a second block and cutting it to length.
TEST(Kennwortcode, Pbkdf2GivesTheKnownVectors)
{
    struct Fall {
        QByteArray kennwort, salz;
        int iterationen, laenge;
        QByteArray hex;
    };
    const Fall faelle[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Kennwortcode::pbkdf2(f.kennwort, f.salz, f.iterationen, f.laenge).toHex(), f.hex);
}

TEST(Kennwortcode, MatchesOnlyTheVeryText)
{
    const QString form = Kennwortcode::erzeuge(QStringLiteral("Stundenplan2026"), wenige);
    // The form must not carry the password in readable text.
    EXPECT_FALSE(form.contains(QStringLiteral("Stundenplan")));
    EXPECT_TRUE(Kennwortcode::passt(QStringLiteral("Stundenplan2026"), form));
    // Neither case, nor a filling of "X", nor a difference after the 25th letter is lost.
    for (const char* anders : {"stundenplan2026", "Stundenplan2026X", "Stundenplan202", ""})
        EXPECT_FALSE(Kennwortcode::passt(QString::fromUtf8(anders), form)) << anders;
    const QString lang = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
    const QString langForm = Kennwortcode::erzeuge(lang, wenige);
    // Thirty letters, of which the first 29 agree: the length is the same and the last letter
    // alone decides.
    EXPECT_FALSE(Kennwortcode::passt(lang.left(29) + QLatin1Char('!'), langForm));
    EXPECT_TRUE(Kennwortcode::passt(QStringLiteral("Grüße€"), Kennwortcode::erzeuge(QStringLiteral("Grüße€"), wenige)));
}

// The same password gives two different texts, so equality of stored forms says nothing about
// equality of passwords; passt has to read the salt out of the form it is given.
TEST(Kennwortcode, EachFormHasItsOwnSalt)
{
    const QString a = Kennwortcode::erzeuge(QStringLiteral("geheim"), wenige);
    const QString b = Kennwortcode::erzeuge(QStringLiteral("geheim"), wenige);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Kennwortcode::passt(QStringLiteral("geheim"), a));
    EXPECT_TRUE(Kennwortcode::passt(QStringLiteral("geheim"), b));
}

TEST(Kennwortcode, AStoredValueOfAnotherFormMatchesNothing)
{
    // A fixed salt of sixteen bytes is passed in here instead of one chosen by erzeuge. The forms
    // below take the salt and key from this good one and spoil one field each, so a rejection can
    // be put down to that field.
    const QString gut = Kennwortcode::erzeuge(QStringLiteral("x"), QByteArray(16, 's'), wenige);
    const QStringList teile = gut.split(QLatin1Char('$'));
    const QString salz = teile[2], schluessel = teile[3];
    const QString kaputt[] = {
        QString(),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), // a code of the older letter form
        QStringLiteral("pbkdf2-sha1$1000$%1$%2").arg(salz, schluessel),
        QStringLiteral("pbkdf2-sha256$0$%1$%2").arg(salz, schluessel),
        QStringLiteral("pbkdf2-sha256$999999999$%1$%2").arg(salz, schluessel),
        QStringLiteral("pbkdf2-sha256$-1000$%1$%2").arg(salz, schluessel),
        QStringLiteral("pbkdf2-sha256$tausend$%1$%2").arg(salz, schluessel),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(QStringLiteral("!!kein base64!!"), schluessel),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(salz, schluessel.left(20)),
        QStringLiteral("pbkdf2-sha256$1000$$%1").arg(schluessel),
        gut + QStringLiteral("$mehr"),
    };
    // Had the good form failed, the rejections below would prove nothing, so the test stops here
    // in that case.
    ASSERT_TRUE(Kennwortcode::passt(QStringLiteral("x"), gut));
    for (const QString& k : kaputt) {
        EXPECT_FALSE(Kennwortcode::istGueltig(k)) << k.toStdString();
        EXPECT_FALSE(Kennwortcode::passt(QStringLiteral("x"), k)) << k.toStdString();
        // An empty password is tried as well, since a damaged form must not count as having no
        // password.
        EXPECT_FALSE(Kennwortcode::passt(QString(), k)) << k.toStdString();
    }
}

class StartkennwortTest : public MitEinstellungen {
protected:
    Startkennwort kennwort{wenige};
    Einstellungen& e = Einstellungen::instanz();

    // Writes the first key alone and leaves the others as they are. The switch follows the code:
    // an empty one turns it off, so a test that wants it on without a code sets it afterwards.
    void setzeCode(const QString& code)
    {
        e.setze(praef::kennwortTeile[0], code);
        e.setze(praef::mitKennwort, !code.isEmpty());
    }
    // Joins the parts in key order, so it is empty only if each part is empty.
    QString code() const
    {
        QString c;
        for (const TextSchluessel& teil : praef::kennwortTeile)
            c += e.lies(teil);
        return c;
    }
    bool an() const { return e.lies(praef::mitKennwort); }
};

TEST_F(StartkennwortTest, AskesAtStartOnlyWithAStoredCode)
{
    EXPECT_FALSE(kennwort.mussFragen());

    e.setze(praef::mitKennwort, true);
    // The question has a side effect: with the switch on and no code it turns the switch off,
    // which the next line reads.
    EXPECT_FALSE(kennwort.mussFragen());
    EXPECT_FALSE(an()) << "switched on without a code is repaired to off";

    setzeCode(Kennwortcode::erzeuge(QStringLiteral("geheim"), wenige));
    EXPECT_TRUE(kennwort.mussFragen());
    // A code spread over the five keys by an older edition still counts as set.
    setzeCode(QString());
    e.setze(praef::mitKennwort, true);
    // The first key is empty here and the third alone holds text, so all parts have to be looked
    // at.
    e.setze(praef::kennwortTeile[2], QStringLiteral("ABCDE"));
    EXPECT_TRUE(kennwort.mussFragen());
}

// The ordinary password leaves the settings as they are. The master password does more than open:
// it deletes the code and turns the switch off, so the next start does not ask. While none is
// configured, an empty input does not pass as one.
TEST_F(StartkennwortTest, StartAcceptsThePasswordAndTheMasterPassword)
{
    setzeCode(Kennwortcode::erzeuge(QStringLiteral("geheim"), wenige));
    EXPECT_EQ(kennwort.pruefeStart(QStringLiteral("geheim")), Startkennwort::Start::Richtig);
    EXPECT_EQ(kennwort.pruefeStart(QStringLiteral("Geheim")), Startkennwort::Start::Falsch);
    EXPECT_EQ(kennwort.pruefeStart(QString()), Startkennwort::Start::Falsch) << "no master password configured";
    EXPECT_TRUE(an());

    kennwort.setzeGeneralkennwort(QStringLiteral("Admin!"));
    EXPECT_FALSE(e.lies(praef::generalKennwort).contains(QStringLiteral("Admin")));
    EXPECT_EQ(kennwort.pruefeStart(QStringLiteral("Admin!")), Startkennwort::Start::Generalkennwort);
    EXPECT_FALSE(an());
    EXPECT_TRUE(code().isEmpty());
}

// A damaged code still makes the program ask, but no ordinary input answers it: neither the empty
// text nor the stored text itself. Changing or switching off fails at the old password too, which
// leaves the master password as the way out at start.
TEST_F(StartkennwortTest, AMalformedStoredCodeIsAWrongPassword)
{
    for (const char* kaputt : {"ABCDEFGHIJKLMNOPQRSTUVWXY", "pbkdf2-sha256$1000$abc"}) {
        setzeCode(QString::fromLatin1(kaputt));
        EXPECT_TRUE(kennwort.mussFragen());
        EXPECT_EQ(kennwort.pruefeStart(QString()), Startkennwort::Start::Falsch);
        EXPECT_EQ(kennwort.pruefeStart(QString::fromLatin1(kaputt)), Startkennwort::Start::Falsch);
        EXPECT_EQ(kennwort.aendere(QString::fromLatin1(kaputt), QString(), QString()),
                  Startkennwort::Aenderung::AltFalsch);
        EXPECT_EQ(kennwort.aendere(QString(), QStringLiteral("neu"), QStringLiteral("neu")),
                  Startkennwort::Aenderung::AltFalsch);
    }
    // At start the master password still switches it off.
    kennwort.setzeGeneralkennwort(QStringLiteral("Admin!"));
    EXPECT_EQ(kennwort.pruefeStart(QStringLiteral("Admin!")), Startkennwort::Start::Generalkennwort);
    EXPECT_FALSE(an());
}

TEST_F(StartkennwortTest, ChangeSheetChecksOldPasswordAndRepetition)
{
    using A = Startkennwort::Aenderung;
    // With no password stored the old field must be empty, so "irgendwas" is refused. The master
    // password counts as a right old password, but choosing it as the new one switches the
    // question off, just as an empty new password does. A refused change leaves the former
    // password working.
    struct Fall {
        const char* gespeichert; // null: no password
        const char *alt, *neu, *wdh;
        A ergebnis;
        const char* danach; // the password that works afterwards, null: off
    };
    const Fall faelle[] = {
        {nullptr, "", "neu", "neu", A::Gesetzt, "neu"},
        {nullptr, "", "neu", "nue", A::WiederholungFalsch, nullptr},
        {nullptr, "irgendwas", "neu", "neu", A::AltFalsch, nullptr},
        {"alt", "", "neu", "neu", A::AltFalsch, "alt"},
        {"alt", "Alt", "neu", "neu", A::AltFalsch, "alt"},
        {"alt", "alt", "neu", "neX", A::WiederholungFalsch, "alt"},
        {"alt", "alt", "neu", "neu", A::Gesetzt, "neu"},
        {"alt", "alt", "", "", A::Ausgeschaltet, nullptr},
        {"alt", "Admin!", "neu", "neu", A::Gesetzt, "neu"},
        {"alt", "alt", "Admin!", "Admin!", A::Ausgeschaltet, nullptr},
    };
    for (const Fall& f : faelle) {
        // A null pointer must not reach std::string, so a dash takes its place in the trace.
        SCOPED_TRACE(std::string(f.gespeichert ? f.gespeichert : "-") + " " + f.alt + " " + f.neu + " " + f.wdh);
        // The settings are changed over before the master password and the code are written,
        // because both are kept there. The member `e` is used again afterwards, so instanz() has
        // to remain the same object.
        Einstellungen::verwendeDatei(QString());
        kennwort.setzeGeneralkennwort(QStringLiteral("Admin!"));
        setzeCode(f.gespeichert ? Kennwortcode::erzeuge(QString::fromUtf8(f.gespeichert), wenige) : QString());
        EXPECT_EQ(kennwort.aendere(QString::fromUtf8(f.alt), QString::fromUtf8(f.neu), QString::fromUtf8(f.wdh)),
                  f.ergebnis);
        EXPECT_EQ(an(), f.danach != nullptr);
        if (f.danach) {
            EXPECT_EQ(kennwort.pruefeStart(QString::fromUtf8(f.danach)), Startkennwort::Start::Richtig);
            EXPECT_FALSE(code().contains(QString::fromUtf8(f.danach)));
            // A new code goes into the first key in one piece; the second stays empty.
            EXPECT_TRUE(e.lies(praef::kennwortTeile[1]).isEmpty());
        } else {
            EXPECT_TRUE(code().isEmpty());
        }
    }
}

// The click on the switch has already flipped it when the sheet opens. Each kind tells what it was
// before: setting starts from off, changing and switching off start from on. No code is stored
// here, so the kind alone decides.
TEST_F(StartkennwortTest, OpeningTheChangeSheetRestoresTheSwitchBeforeTheClick)
{
    e.setze(praef::mitKennwort, true);
    kennwort.oeffneArt(Startkennwort::Aendern);
    EXPECT_TRUE(an());
    kennwort.oeffneArt(Startkennwort::Setzen);
    EXPECT_FALSE(an());
    kennwort.oeffneArt(Startkennwort::Ausschalten);
    EXPECT_TRUE(an());
}

} // namespace
