#pragma once

#include "Austauschformat.h"

// The school-administration program's files: its text file of teaching assignments (Windows-1252,
// one course per line) adds courses to the school; the CSV export hands it the placed lessons.
class SchulNetzImport : public Importformat {
public:
    const Austauschtexte& texte() const override;
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>>
    lies(QByteArrayView daten, Schule& schule, Austauschfortschritt& fortschritt) const override;
};

class SchulNetzExport : public Exportformat {
public:
    const Austauschtexte& texte() const override;
    Exportdatei exportiere(const Schule& schule, Austauschfortschritt& fortschritt) const override;

    // The lines of the file, LF-ended: course;class;teacher;subject;room;day;period; for each class
    // of each placed lesson, courses by number.
    static QString text(const Schule& schule);
};
