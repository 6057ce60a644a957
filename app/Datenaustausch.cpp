#include "Datenaustausch.h"

#include "Austauschdialoge.h"
#include "Austauschregister.h"
#include "Dokument.h"
#include "Fensterkennung.h"
#include "StandardAustauschdialoge.h"
#include "Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include <optional>

struct Datenaustausch::Texte {
    QString fehler;
    QString frage;
    QString info;
    Dateiwahl wahl;
};

namespace {

const QString ungesichert =
    QStringLiteral("Es können erst Daten importiert werden, wenn die Datei vorher gesichert wurde.");

QString name(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The file gets the extension of its format even when the user typed another one.
QString mitEndung(const QString& pfad, const QString& endung)
{
    if (QFileInfo(pfad).suffix().compare(endung, Qt::CaseInsensitive) == 0)
        return pfad;
    return pfad + QLatin1Char('.') + endung;
}

} // namespace

Datenaustausch::Datenaustausch(Dokument& dokument, QWidget* hauptFenster)
    : QObject(hauptFenster), dokument_(dokument), hauptFenster_(hauptFenster),
      dialoge_(std::make_unique<StandardAustauschdialoge>(hauptFenster))
{
}

Datenaustausch::~Datenaustausch() = default;

void Datenaustausch::setzeDialoge(std::unique_ptr<Austauschdialoge> dialoge)
{
    dialoge_ = std::move(dialoge);
}

bool Datenaustausch::kannImportieren(Austauschformat format)
{
    const Austauschregister& r = Austauschregister::instanz();
    return format == Austauschformat::Kvl ? bool(r.kvlImporter()) : bool(r.schulNetzImporter());
}

bool Datenaustausch::kannExportieren(Austauschformat format)
{
    const Austauschregister& r = Austauschregister::instanz();
    return format == Austauschformat::Kvl ? bool(r.kvlExporter()) : bool(r.schulNetzExporter());
}

void Datenaustausch::importiereWinKaveloDatei()
{
    static const Texte texte{
        QStringLiteral("MacKavelo3/WinKavelo3-Daten Importfehler"),
        QStringLiteral("MacKavelo3/WinKavelo3-Daten importieren?"),
        QStringLiteral("Die alten Daten werden gelöscht. Dies kann nicht rückgängig gemacht werden. Die "
                       "Import-Datei muss die Endung '.kvl' z.B. 'Daten.kvl' haben."),
        {QStringLiteral("Wählen Sie eine kvl-Datei"), QStringLiteral("Wählen Sie eine kvl-Datei mit Kavelo3-Daten:"),
         QStringLiteral("*.kvl"), QString()}};
    const Austauschregister::KvlImporter importer = Austauschregister::instanz().kvlImporter();
    if (!importer || !importBestaetigt(texte))
        return;
    const std::optional<QByteArray> daten = leseImportdatei(texte);
    if (!daten)
        return;
    QTimer::singleShot(importVerzoegerungMs, this,
                       [this, importer, d = *daten] { importer(d, dokument_, hauptFenster_); });
}

void Datenaustausch::importiereSchulNetzDatei()
{
    static const Texte texte{
        QStringLiteral("schulNetz-Daten Importfehler"), QStringLiteral("schulNetz-Daten importieren?"),
        QStringLiteral("Es wird aus einer txt-Datei importiert. Die Datei muss die Endung 'txt' haben."),
        {QStringLiteral("Wählen Sie eine txt-Datei"), QStringLiteral("Wählen Sie eine txt-Datei mit schulNetz-Daten:"),
         QStringLiteral("*.txt *.TXT"), QString()}};
    const Austauschregister::SchulNetzImporter importer = Austauschregister::instanz().schulNetzImporter();
    if (!importer || !importBestaetigt(texte))
        return;
    const std::optional<QByteArray> daten = leseImportdatei(texte);
    if (!daten)
        return;
    QTimer::singleShot(importVerzoegerungMs, this, [this, importer, text = Windows1252::dekodiere(*daten)] {
        importer(text, dokument_, hauptFenster_);
    });
}

void Datenaustausch::exportiereWinKaveloDatei()
{
    static const Texte texte{
        QStringLiteral("MacKavelo3/WinKavelo3-Daten Exportfehler"),
        QStringLiteral("Als MacKavelo3/WinKavelo3-Daten exportieren? Der Kalender wird (noch) nicht übernommen."),
        QStringLiteral("Die Export-Datei erhält die Endung '.kvl' z.B. 'Daten.kvl'."),
        {QString(), QStringLiteral("kvl-Datei"), QStringLiteral("*.kvl"), QStringLiteral("kvl")}};
    const Austauschregister::KvlExporter exporter = Austauschregister::instanz().kvlExporter();
    if (!exporter)
        return;
    const QString pfad = waehleExportdatei(texte);
    if (pfad.isEmpty())
        return;
    QByteArray daten;
    exporter(dokument_.context(), daten, hauptFenster_);
    schreibe(texte, pfad, daten);
}

void Datenaustausch::exportiereSchulNetzDatei()
{
    static const Texte texte{
        QStringLiteral("schulNetz-Daten Exportfehler"), QStringLiteral("Als schulNetz-Daten exportieren?"),
        QStringLiteral("Die Export-Datei erhält die Endung '.csv' z.B. 'Daten.csv'."),
        {QString(), QStringLiteral("csv-Datei"), QStringLiteral("*.csv"), QStringLiteral("csv")}};
    const Austauschregister::SchulNetzExporter exporter = Austauschregister::instanz().schulNetzExporter();
    if (!exporter)
        return;
    const QString pfad = waehleExportdatei(texte);
    if (pfad.isEmpty())
        return;
    QString text;
    exporter(dokument_.context(), text, hauptFenster_);
    QString fehlend;
    if (!schreibe(texte, pfad, Windows1252::kodiere(text, &fehlend)) || fehlend.isEmpty())
        return;
    dialoge_->hinweis(QStringLiteral("Nicht alle Zeichen konnten übernommen werden."),
                      QStringLiteral("Die Zeichen „%1“ gibt es in der Kodierung Windows-1252 nicht; in der Datei "
                                     "„%2“ stehen dafür Fragezeichen.")
                          .arg(fehlend, name(pfad)));
}

bool Datenaustausch::importBestaetigt(const Texte& texte)
{
    if (dokument_.ohneTitel()) {
        dialoge_->piep();
        dialoge_->fehler(texte.fehler, ungesichert);
        return false;
    }
    if (!dialoge_->frage(texte.frage, texte.info))
        return false;
    schliesseAndereFenster();
    return true;
}

std::optional<QByteArray> Datenaustausch::leseImportdatei(const Texte& texte)
{
    const QString pfad = dialoge_->oeffnen(texte.wahl);
    if (pfad.isEmpty())
        return std::nullopt;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        QByteArray daten = datei.readAll();
        if (datei.error() == QFileDevice::NoError)
            return daten;
    }
    dialoge_->fehler(texte.fehler, QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden. Es wurde nichts "
                                                  "importiert.")
                                       .arg(name(pfad)));
    return std::nullopt;
}

QString Datenaustausch::waehleExportdatei(const Texte& texte)
{
    if (!dialoge_->frage(texte.frage, texte.info))
        return {};
    const QString pfad = dialoge_->sichern(texte.wahl);
    return pfad.isEmpty() ? pfad : mitEndung(pfad, texte.wahl.endung);
}

bool Datenaustausch::schreibe(const Texte& texte, const QString& pfad, const QByteArray& daten)
{
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit())
        return true;
    dialoge_->fehler(texte.fehler, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden; eine schon "
                                                  "vorhandene Datei dieses Namens ist unverändert.")
                                       .arg(name(pfad)));
    return false;
}

// Windows of the school that the import is about to replace must not outlive it. Closing one
// window may delete others, hence the guarded list.
void Datenaustausch::schliesseAndereFenster()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        fenster.append(w);
    for (const QPointer<QWidget>& w : fenster) {
        if (w && w->isVisible() && w->objectName() != fensterkennung::hauptfenster && !w->windowTitle().isEmpty())
            w->close();
    }
}
