#include "Dokument.h"

#include "Austauschformat.h"
#include "Dokumentimport.h"
#include "Dokumentname.h"
#include "Einstellungen.h"
#include "Fenstergedaechtnis.h"
#include "Hintergrundarbeit.h"
#include "Ladedurchgang.h"
#include "Records.h"
#include "Regelwerte.h"
#include "Schrittfolge.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>

namespace {

// A save of a few records is over in its first piece, with no turn of the event loop; after an
// import the rows are taken and told in pieces while the windows repaint.
void inStuecken(const std::function<bool()>& stueck)
{
    if (stueck())
        Schrittfolge::fuehreAus(stueck);
}

} // namespace

std::unique_ptr<Dokument> Dokument::neu(const store::Model& model)
{
    return std::unique_ptr<Dokument>(new Dokument(std::make_unique<store::Context>(model), nullptr));
}

std::unique_ptr<Dokument> Dokument::oeffne(const QString& pfad, const store::Model& model)
{
    store::LoadedDocument geladen = store::DocumentFile::open(pfad, model);
    return std::unique_ptr<Dokument>(new Dokument(std::move(geladen.context), std::move(geladen.file)));
}

Dokument::Dokument(std::unique_ptr<store::Context> context, std::unique_ptr<store::DocumentFile> datei)
    : context_(std::move(context)), datei_(std::move(datei)), breiten_(*context_),
      abonnement_(context_->subscribe([this](const store::ChangeSet&) { gehoert(); }))
{
    autosaveTimer_.setSingleShot(true);
    autosaveTimer_.setInterval(autosaveMs);
    connect(&autosaveTimer_, &QTimer::timeout, this, &Dokument::autosave);
    context_->service<Dokumentname>().setze(anzeigeName());
    for (const Praeferenz* quelle : Regelwerte::quellen())
        Einstellungen::instanz().beobachte(this, *quelle, [this] {
            if (schule_)
                schule_->setzeRegeln(Regelwerte::ausEinstellungen());
        });
}

Dokument::~Dokument() = default;

Schule* Dokument::findeSchule()
{
    const auto schulen = context_->all<Schule>().toVector();
    if (!schulen.empty()) {
        schule_ = *std::max_element(schulen.begin(), schulen.end(),
                                    [](const Schule* a, const Schule* b) { return a->id() < b->id(); });
    } else {
        store::Context::Action action(*context_, QStringLiteral("Neue Schule"));
        schule_ = context_->insert<Schule>();
        schule_->tabellenErzeugen();
        schule_->versionenErzeugen();
    }
    schule_->setzeRegeln(Regelwerte::ausEinstellungen());
    Breitenberechnung::formateSetzen(schule_);
    return schule_;
}

void Dokument::ladeDaten(const QDate& heute)
{
    if (!schule_)
        findeSchule();
    {
        store::Context::Action action(*context_, QStringLiteral("Laden"));
        Ladedurchgang::ladeDaten(schule_, heute);
        // A school that was never measured (a new one) has no number format or plan sizes yet.
        if (schule_->wertFormat().isEmpty() || schule_->planHoehe() <= 0)
            Breitenberechnung::breitenBerechnen(schule_);
    }
    context_->clearUndo();
    revisionNachDemLaden_ = context_->revision();
}

std::optional<Austauschfehler> Dokument::importiere(const Importformat& format, QByteArrayView daten,
                                                    Austauschfortschritt& fortschritt, const QDate& heute)
{
    Dokumentimport import(*this, format, daten, fortschritt, heute);
    while (import.schritt()) {
    }
    return import.fehler();
}

QString Dokument::pfad() const
{
    return datei_ ? datei_->path() : QString();
}

QString Dokument::anzeigeName() const
{
    return datei_ ? QFileInfo(datei_->path()).completeBaseName() : QStringLiteral("Ohne Titel");
}

QString Dokument::sicherungskopie() const
{
    return datei_ ? datei_->backupPath() : QString();
}

bool Dokument::hatAenderungen() const
{
    return brauchtNamen() ? context_->revision() != revisionNachDemLaden_ : context_->hasUnsavedChanges();
}

void Dokument::sichere()
{
    autosaveTimer_.stop();
    if (brauchtNamen() || !context_->hasUnsavedChanges())
        return;
    // A long run keeps its undo step open across turns of the event loop; half of it is never
    // saved, whatever asks for the save (a quit, too): the save follows once it is over.
    if (context_->inAction()) {
        autosaveTimer_.start();
        return;
    }
    // The rows are written on another thread while the windows repaint; a save asked for meanwhile
    // (only a timer can, since no input reaches the windows) follows it.
    if (sichertGerade_) {
        autosaveTimer_.start();
        return;
    }
    if (Einstellungen::instanz().lies(praef::speichernZeigen))
        emit sichertGleich();
    const QScopedValueRollback<bool> gerade(sichertGerade_, true);
    std::unique_ptr<store::SaveRows> zeilen;
    inStuecken(datei_->takeRowsInPieces(zeilen));
    if (!zeilen)
        return;
    Hintergrundarbeit::fuehreAus(QStringLiteral("Die Daten werden gesichert …"),
                                 [this, &zeilen] { datei_->writeRows(*zeilen); }, zeilen->written,
                                 zeilen->rows.size());
    inStuecken(datei_->rowsWrittenInPieces(*zeilen));
    autosaveGescheitert_ = false;
}

void Dokument::sichereUnter(const QString& pfad)
{
    autosaveTimer_.stop();
    if (Einstellungen::instanz().lies(praef::speichernZeigen))
        emit sichertGleich();
    datei_ = store::DocumentFile::saveAs(pfad, *context_, datei_.get());
    autosaveGescheitert_ = false;
    context_->service<Dokumentname>().setze(anzeigeName());
}

void Dokument::gibDateiFrei()
{
    autosaveTimer_.stop();
    datei_.reset();
}

void Dokument::merkeFenster()
{
    if (schule_)
        Fenstergedaechtnis::merkeAlle(schule_);
}

void Dokument::gehoert()
{
    if (!brauchtNamen())
        autosaveTimer_.start();
    emit geaendert();
}

void Dokument::autosave()
{
    try {
        sichere();
    } catch (const store::FileError& fehler) {
        if (!autosaveGescheitert_)
            emit autosaveFehlgeschlagen(fehler.message());
        autosaveGescheitert_ = true;
    }
}
