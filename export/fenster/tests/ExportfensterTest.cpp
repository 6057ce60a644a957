#include "AppUmgebung.h"

#include "Dokument.h"
#include "Einstellungen.h"
#include "Fensterkennung.h"
#include "HtmlExportfenster.h"
#include "KursExportfenster.h"
#include "TavoPicker.h"
#include "VertretungsExportfenster.h"
#include "Webexportfenster.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {

class Exportfenster : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dokument_->findeSchule();
    }

    std::unique_ptr<Dokument> dokument_ = Dokument::neu();
    QTemporaryDir ordner;
};

TEST_F(Exportfenster, TheThreeStartWindowsOpenFromTheMenuAndSayWhenTheyAreDone)
{
    registriereWebexportfenster();
    Fensterfabrik& f = Fensterfabrik::instanz();
    const std::pair<QString, QString> arten[] = {{fensterkennung::htmlExport, QStringLiteral("HTML-Pläne exportieren")},
                                                 {fensterkennung::kursExport, QStringLiteral("Kurse exportieren")},
                                                 {fensterkennung::vertretungsExport,
                                                  QStringLiteral("Vertretungen exportieren")}};
    for (const auto& [kennung, titel] : arten) {
        std::unique_ptr<QWidget> fenster(f.schulfenster(kennung, dokument_->schule(), {}));
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->windowTitle().startsWith(titel + QStringLiteral("    ["))) << kennung.toStdString();
    }
    HtmlExportfenster html(dokument_->schule());
    ASSERT_TRUE(html.exportiereNach(ordner.path()));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("index.html"))));
    EXPECT_EQ(html.findChildren<QLabel*>().back()->text(), QStringLiteral("Fertig. Die Daten sind gespeichert."));
    Einstellungen::instanz().setze(praef::kursExportDateiArt, true);
    KursExportfenster kurse(dokument_->schule());
    ASSERT_TRUE(kurse.exportiereNach(ordner.filePath(QStringLiteral("kurse.xml"))));
    QFile xml(ordner.filePath(QStringLiteral("kurse.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<alleKurse>"));
}

// For one day the pickers move together; in a range the first day never passes the last.
TEST_F(Exportfenster, TheSubstitutionPickersFollowTheOneDayChoice)
{
    Einstellungen::instanz().setze(praef::vertrExportEinTag, 1);
    VertretungsExportfenster fenster(dokument_->schule());
    fenster.einTag()->setCurrentIndex(1);
    fenster.von()->setDate(QDate(2026, 3, 2));
    fenster.bis()->setDate(QDate(2026, 3, 6));
    EXPECT_EQ(fenster.von()->maximumDate(), QDate(2026, 3, 6));
    EXPECT_EQ(fenster.bis()->minimumDate(), QDate(2026, 3, 2));
    fenster.einTag()->setCurrentIndex(0);
    EXPECT_EQ(fenster.bis()->date(), fenster.von()->date());
    fenster.von()->setDate(QDate(2026, 4, 1));
    EXPECT_EQ(fenster.bis()->date(), QDate(2026, 4, 1));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::vertrExportBis), QDate(2026, 4, 1));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::vertrExportVon), QDate(2026, 4, 1));
}

} // namespace
