#pragma once

#include "Austauschformat.h"

// The exchange file of the older editions (".kvl"), both ways: the import replaces the whole
// school, the export writes it without changing the document.
class KvlImport : public Importformat {
public:
    const Austauschtexte& texte() const override;
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
    lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const override;
};

class KvlExport : public Exportformat {
public:
    const Austauschtexte& texte() const override;
    Exportdatei exportiere(const Schule& schule, Austauschfortschritt& fortschritt) const override;
};
