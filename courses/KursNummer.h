#pragma once

#include "ModelFwd.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace store {
class Context;
}

// Course references on the clipboard, for copy and paste in the course lists. The payload under
// the program's private type is plain text of a fixed form: a header line with the format's
// version, the identity of the open document, then one course id per line. It is parsed strictly;
// a payload of another document, another version or any other form is refused as a whole, and
// nothing on the clipboard is ever deserialised into objects.
namespace kursnummer {

inline const QString mimeTyp = QStringLiteral("application/x-de-tavo-kursnr");

// The identity of an open document: made when it is first asked for, never stored, so that a
// reference names the document that made it while it is open and no other.
class Dokumentkennung {
public:
    explicit Dokumentkennung(store::Context&) : kennung_(QUuid::createUuid()) {}
    const QUuid& kennung() const { return kennung_; }

private:
    QUuid kennung_;
};

QByteArray kodiere(const QUuid& dokument, const std::vector<const Kurs*>& kurse);
// The course ids, or nothing when the payload is not one of this document's references.
std::optional<std::vector<std::int64_t>> dekodiere(const QByteArray& daten, const QUuid& dokument);
// The live courses of the school that the ids name, in order; any other id is skipped.
std::vector<Kurs*> kurse(const Schule& schule, const std::vector<std::int64_t>& ids);

} // namespace kursnummer
