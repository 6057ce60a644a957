#include "Vertretungsschule.h"

#include "Mailnachricht.h"
#include "Mailprotokoll.h"
#include "Mailversand.h"
#include "Vertretungsbenachrichtigung.h"
#include "Zuweisung.h"

#include <QPushButton>

namespace {

using store::Context;

// A mail program that takes each mail only when the test says so.
class Haengend : public Mailversand {
public:
    int erhalten = 0;
    Ende offen;
    void sende(const Mailnachricht&, Ende ende) override
    {
        ++erhalten;
        offen = std::move(ende);
    }
    void abbrechen() override { offen = nullptr; }
};

class MailprotokollTest : public Vertretungsschule {};

// The log window shows at once and returns to the event loop while the mail program has not
// answered; each answer lands in the log as it comes, and only then does its button say "Fertig".
TEST_F(MailprotokollTest, DasFensterWartetNichtAufDasMailprogramm)
{
    {
        Context::Action aktion(ctx, "Test");
        k->setEmail(QStringLiteral("k@schule.de"));
        b->setEmail(QStringLiteral("b@schule.de"));
        Kurs* c = kurs({a}, {k5a});
        setzung(c, 1, 2, r1);
        setzung(c, 1, 3, r1);
        fehl(a, montag, 0xFFFF)->erzeugeVertretungen();
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        Zuweisung(v[0]).trageLehrerEin(k, {});
        Zuweisung(v[1]).trageLehrerEin(b, {});
    }
    auto* versand = new Haengend;
    Mailprotokoll protokoll(nullptr, schule, std::unique_ptr<Mailversand>(versand));
    protokoll.show();
    protokoll.sende(montag, false, QStringLiteral("<vvvv>"));
    auto* knopf = protokoll.findChild<QPushButton*>();
    ASSERT_TRUE(knopf);
    EXPECT_EQ(versand->erhalten, 1);
    EXPECT_TRUE(protokoll.text().contains(QStringLiteral("Vertretungsdatum")));
    EXPECT_FALSE(protokoll.text().contains(QStringLiteral("gesendet")));
    EXPECT_EQ(knopf->text(), QStringLiteral("Abbrechen"));

    std::exchange(versand->offen, nullptr)(true, {});
    EXPECT_EQ(versand->erhalten, 2);
    EXPECT_EQ(protokoll.text().count(QStringLiteral("\ngesendet")), 1);
    std::exchange(versand->offen, nullptr)(true, {});
    EXPECT_EQ(protokoll.text().count(QStringLiteral("\ngesendet")), 2);
    EXPECT_EQ(knopf->text(), QStringLiteral("Fertig"));
}

} // namespace
