#include "Datenaustausch.h"

#include "Fortschrittsanzeige.h"

#include "Austauschdialoge.h"
#include "Austauschformat.h"
#include "Dokument.h"
#include "Dokumentimport.h"
#include "Exportschreiber.h"
#include "Fensterkennung.h"
#include "Fortschrittsfenster.h"
#include "Schrittfolge.h"
#include "Schule.h"
#include "StandardAustauschdialoge.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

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

void Datenaustausch::importiere(std::shared_ptr<const Importformat> format)
{
    if (!importBestaetigt(format->texte()))
        return;
    const std::optional<QByteArray> daten = leseImportdatei(format->texte());
    if (!daten)
        return;
    starteImport(format, *daten);
}

// A save whose event loop turns (an autosave that was due) ends before the import begins: its
// pieces and the import's must not run inside each other.
void Datenaustausch::starteImport(const std::shared_ptr<const Importformat>& format, const QByteArray& daten)
{
    QTimer::singleShot(importVerzoegerungMs, this, [this, format, daten] {
        if (dokument_.sichertGerade())
            starteImport(format, daten);
        else
            fuehreImportAus(*format, daten);
    });
}

// The import's pieces run from the event loop under a progress window over all windows; no input
// reaches them until it is over.
void Datenaustausch::fuehreImportAus(const Importformat& format, const QByteArray& daten)
{
    std::optional<Austauschfehler> fehler;
    {
        Fortschrittsanzeige anzeige(hauptFenster_, true);
        Dokumentimport import(dokument_, format, daten, anzeige, QDate::currentDate());
        Schrittfolge::fuehreAus([&import] { return import.schritt(); });
        fehler = import.fehler();
    }
    if (fehler)
        dialoge_->fehler(fehler->titel, fehler->text);
}

void Datenaustausch::exportiere(std::shared_ptr<const Exportformat> format)
{
    const Austauschtexte& texte = format->texte();
    const QString pfad = waehleExportdatei(texte);
    if (pfad.isEmpty())
        return;
    Exportdatei datei;
    {
        Fortschrittsanzeige anzeige(hauptFenster_);
        datei = format->exportiere(*dokument_.schule(), anzeige);
    }
    Exportschreiber::schreibe(*dialoge_, texte.fehler, pfad, datei);
}

bool Datenaustausch::importBestaetigt(const Austauschtexte& texte)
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

std::optional<QByteArray> Datenaustausch::leseImportdatei(const Austauschtexte& texte)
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

QString Datenaustausch::waehleExportdatei(const Austauschtexte& texte)
{
    if (!dialoge_->frage(texte.frage, texte.info))
        return {};
    const QString pfad = dialoge_->sichern(texte.wahl);
    return pfad.isEmpty() ? pfad : mitEndung(pfad, texte.wahl.endung);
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
