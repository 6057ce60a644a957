#include "Dokumentimport.h"

#include "Breitenberechnung.h"
#include "Dokument.h"
#include "Ladedurchgang.h"
#include "Records.h"

Dokumentimport::Dokumentimport(Dokument& dokument, const Importformat& format, QByteArrayView daten,
                               Austauschfortschritt& fortschritt, const QDate& heute)
    : dokument_(dokument), context_(dokument.context()), fehlertitel_(format.texte().fehler), heute_(heute)
{
    auto gelesen = format.lies(daten, *dokument.schule(), fortschritt);
    if (auto* fehler = std::get_if<Austauschfehler>(&gelesen)) {
        fehler_ = std::move(*fehler);
        phase_ = Phase::Fertig;
        return;
    }
    schritte_ = std::move(std::get<std::unique_ptr<Importschritte>>(gelesen));
    aktion_.emplace(context_, format.texte().menuetitel);
}

Dokumentimport::~Dokumentimport()
{
    if (aktion_)
        aktion_->takeBack();
}

bool Dokumentimport::schritt()
{
    switch (phase_) {
    case Phase::Aendern:
        if (!schritte_->schritt()) {
            schritte_.reset();
            phase_ = Phase::Laden;
        }
        return true;
    case Phase::Laden:
        Ladedurchgang::ladeDaten(dokument_.schule(), heute_);
        Breitenberechnung::breitenBerechnen(dokument_.schule());
        phase_ = Phase::Pruefen;
        return true;
    case Phase::Pruefen:
        pruefe();
        return phase_ != Phase::Fertig;
    case Phase::Beenden:
        beende();
        return true;
    case Phase::Vergessen:
        return vergiss();
    case Phase::Fertig:
        break;
    }
    return false;
}

// Every live record against the rules a file holds, a batch a piece; the first value that breaks
// one refuses the file. Those the import left alone were opened from the file or changed since,
// so this finds what the context's own check of the unsaved changes finds, in pieces.
void Dokumentimport::pruefe()
{
    const store::Model& model = context_.model();
    const std::vector<const store::Entity*> arten = model.concreteEntities();
    std::size_t rest = pruefungJeSchritt;
    while (art_ < arten.size() && rest > 0) {
        const std::vector<store::Record*>& records = context_.all(*arten[art_]);
        for (; position_ < records.size() && rest > 0; ++position_, --rest)
            if (const QString grund = model.problem(*records[position_]); !grund.isEmpty())
                return verwirf(grund);
        if (position_ == records.size()) {
            ++art_;
            position_ = 0;
        }
    }
    if (art_ == arten.size())
        phase_ = Phase::Beenden;
}

void Dokumentimport::verwirf(const QString& grund)
{
    aktion_->takeBack();
    aktion_.reset();
    fehler_ = Austauschfehler{fehlertitel_, QStringLiteral("Die Datei bringt einen Wert, den das Dokument nicht halten "
                                                           "kann: %1. Es wurde nichts importiert.")
                                                .arg(grund)};
    phase_ = Phase::Fertig;
}

void Dokumentimport::beende()
{
    aktion_.reset();
    phase_ = Phase::Vergessen;
}

// The old school is gone for good, as the question before the import said: nothing can be undone
// from the first piece on, and the Edit menu hears so once the memory is let go.
bool Dokumentimport::vergiss()
{
    if (!vergessen_)
        vergessen_ = context_.clearUndoInPieces();
    if (vergessen_())
        return true;
    phase_ = Phase::Fertig;
    emit dokument_.geaendert();
    return false;
}
