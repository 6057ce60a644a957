#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The rows dragged within a print dialog's list, carried only as row numbers under a private
// type. What comes back from a drop is checked before any row moves: numbers, unique, within
// the list.
namespace zeilenzug {

inline const QString mimeTyp = QStringLiteral("application/x-tavo-uebersichtszeilen");

QByteArray daten(std::vector<int> zeilen);
// The rows in ascending order, or nothing when the data is not a clean list of rows of a list
// with `anzahl` rows.
std::optional<std::vector<int>> zeilen(const QByteArray& daten, int anzahl);

} // namespace zeilenzug
