#include "AppUmgebung.h"

#include "Database.h"
#include "Dateiformat.h"
#include "Dokument.h"
#include "Reaktionen.h"
#include "Records.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QDate heute(2024, 3, 6);

std::unique_ptr<Dokument> neueSchule(const store::Model& model = datenmodell())
{
    auto dokument = Dokument::neu(model);
    dokument->findeSchule();
    dokument->ladeDaten(heute);
    return dokument;
}

Lehrer* neuerLehrer(Dokument& dokument, const QString& kuerzel)
{
    store::Context::Action action(dokument.context(), QStringLiteral("Neuer Lehrer"));
    auto* l = dokument.context().insert<Lehrer>();
    l->setSchule(dokument.schule());
    l->setKuerzel(kuerzel);
    return l;
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool warteBis(const std::function<bool()>& bedingung, int ms = 3000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

// The same records in a later format: a file of today's format is an older one to it.
const store::Model& spaeteresModell()
{
    static const store::Model model(datenmodell().version() + 1, datenmodell().entities(), {},
                                    [](store::Context& c) { c.service<Reaktionen>(); });
    return model;
}

class DokumentTest : public AppTest {};

TEST_F(DokumentTest, EinNeuesDokumentHatEineSchuleUndNichtsZuWiderrufen)
{
    auto dokument = neueSchule();
    const Schule* s = dokument->schule();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(dokument->ohneTitel());
    EXPECT_EQ(dokument->anzeigeName(), QStringLiteral("Ohne Titel"));
    EXPECT_EQ(s->automatik().size(), 4u);
    EXPECT_EQ(s->versionen().size(), 265u);
    EXPECT_EQ(s->zeiten().size(), 16u);
    EXPECT_FALSE(s->wertFormat().isEmpty());
    EXPECT_GT(s->planHoehe(), 0.0);
    EXPECT_FALSE(dokument->context().canUndo());
    EXPECT_FALSE(dokument->hatAenderungen());

    neuerLehrer(*dokument, QStringLiteral("Mül"));
    EXPECT_TRUE(dokument->hatAenderungen());
    EXPECT_TRUE(dokument->context().canUndo());
}

TEST_F(DokumentTest, VonZweiSchulenGiltDieLetzte)
{
    auto dokument = Dokument::neu();
    Schule* erste = nullptr;
    Schule* zweite = nullptr;
    {
        store::Context::Action action(dokument->context(), QStringLiteral("Schulen"));
        erste = dokument->context().insert<Schule>();
        zweite = dokument->context().insert<Schule>();
    }
    EXPECT_EQ(dokument->findeSchule(), zweite);
    EXPECT_TRUE(erste->isLive());
}

TEST_F(DokumentTest, GesichertUndWiedergeoeffnetSamtAutosave)
{
    const QString pfad = datei(QStringLiteral("schule.tavo"));
    {
        auto dokument = neueSchule();
        neuerLehrer(*dokument, QStringLiteral("Mül"));
        dokument->sichereUnter(pfad);
        EXPECT_FALSE(dokument->ohneTitel());
        EXPECT_EQ(dokument->anzeigeName(), QStringLiteral("schule"));
        EXPECT_FALSE(dokument->hatAenderungen());

        neuerLehrer(*dokument, QStringLiteral("Sch"));
        EXPECT_TRUE(dokument->hatAenderungen());
        EXPECT_TRUE(warteBis([&] { return !dokument->hatAenderungen(); }));
    }
    auto wieder = Dokument::oeffne(pfad);
    wieder->findeSchule();
    wieder->ladeDaten(heute);
    EXPECT_EQ(wieder->schule()->lehrer().size(), 2u);
    EXPECT_EQ(wieder->schule()->versionen().size(), 265u);
    EXPECT_TRUE(wieder->sicherungskopie().isEmpty());
}

TEST_F(DokumentTest, EinFehlgeschlagenesSichernVerliertNichts)
{
    auto dokument = neueSchule();
    neuerLehrer(*dokument, QStringLiteral("Mül"));
    try {
        dokument->sichereUnter(QStringLiteral("/gibt/es/nicht/schule.tavo"));
        FAIL() << "gesichert in einen Ordner, den es nicht gibt";
    } catch (const store::FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("konnte nicht gesichert werden"))) << e.message().toStdString();
    }
    EXPECT_TRUE(dokument->ohneTitel());
    EXPECT_TRUE(dokument->hatAenderungen());

    const QString pfad = datei(QStringLiteral("danach.tavo"));
    dokument->sichereUnter(pfad);
    auto wieder = Dokument::oeffne(pfad);
    EXPECT_EQ(wieder->findeSchule()->lehrer().size(), 1u);
}

TEST_F(DokumentTest, EineAeltereDateiWirdNachEinerSicherungskopieUmgestellt)
{
    const QString pfad = datei(QStringLiteral("alt.tavo"));
    {
        auto dokument = neueSchule();
        neuerLehrer(*dokument, QStringLiteral("Mül"));
        dokument->sichereUnter(pfad);
    }
    const QByteArray vorher = inhalt(pfad);
    EXPECT_TRUE(Dateiformat::wirdUmgestellt(pfad, spaeteresModell()));
    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, datenmodell()));

    auto dokument = Dokument::oeffne(pfad, spaeteresModell());
    ASSERT_FALSE(dokument->sicherungskopie().isEmpty());
    EXPECT_EQ(inhalt(dokument->sicherungskopie()), vorher);
    EXPECT_EQ(dokument->findeSchule()->lehrer().size(), 1u);
    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, spaeteresModell()));
}

struct Abgelehnt {
    const char* name;
    std::function<void(const QString& pfad, const QString& vorlage)> mache;
    const char* meldung;
};

void PrintTo(const Abgelehnt& fall, std::ostream* os)
{
    *os << fall.name;
}

class AbgelehnteDatei : public AppTest, public ::testing::WithParamInterface<Abgelehnt> {};

// Each file is refused with its German message, and neither it nor its folder is written.
TEST_P(AbgelehnteDatei, WirdMitDeutscherMeldungAbgelehntUndNichtGeschrieben)
{
    const QString vorlage = datei(QStringLiteral("vorlage.tavo"));
    neueSchule()->sichereUnter(vorlage);
    const QString pfad = datei(QStringLiteral("pruefling.tavo"));
    GetParam().mache(pfad, vorlage);
    const QByteArray vorher = inhalt(pfad);
    const QDateTime geaendert = QFileInfo(pfad).lastModified();
    const QStringList dateien = QDir(QFileInfo(pfad).path()).entryList(QDir::Files);

    EXPECT_FALSE(Dateiformat::wirdUmgestellt(pfad, datenmodell()));
    try {
        Dokument::oeffne(pfad);
        FAIL() << "geöffnet";
    } catch (const store::FileError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().meldung))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("pruefling.tavo")));
    }
    EXPECT_EQ(inhalt(pfad), vorher);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), geaendert);
    EXPECT_EQ(QDir(QFileInfo(pfad).path()).entryList(QDir::Files), dateien);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, AbgelehnteDatei,
    ::testing::Values(
        Abgelehnt{"neuer",
                  [](const QString& pfad, const QString& vorlage) {
                      QFile::copy(vorlage, pfad);
                      store::Database(pfad, store::Database::Mode::OpenExisting).exec("PRAGMA user_version = 99");
                  },
                  "neueren Programmversion"},
        Abgelehnt{"beschaedigt",
                  [](const QString& pfad, const QString& vorlage) {
                      QByteArray bytes = inhalt(vorlage);
                      for (qsizetype i = 100; i < bytes.size(); ++i)
                          bytes[i] = static_cast<char>(0x5A ^ i);
                      QFile f(pfad);
                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                      f.write(bytes);
                  },
                  "beschädigt"},
        Abgelehnt{"fremdeSqliteDatei",
                  [](const QString& pfad, const QString&) {
                      store::Database(pfad, store::Database::Mode::Create)
                          .exec("CREATE TABLE kunden (name TEXT); INSERT INTO kunden VALUES ('Meier')");
                  },
                  "kein Stundenplan-Dokument"},
        Abgelehnt{"text",
                  [](const QString& pfad, const QString&) {
                      QFile f(pfad);
                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                      f.write("Lehrer;Klasse\nMül;5a\n");
                  },
                  "kein Stundenplan-Dokument"}),
    [](const ::testing::TestParamInfo<Abgelehnt>& fall) { return std::string(fall.param.name); });

} // namespace
