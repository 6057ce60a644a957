#pragma once

#include "RohSqlite.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The schema and every row of a document file, held as SQLite hands them out, for the baseline
// that writes a whole document: the same rows into a fresh file in one transaction.
class RohInhalt {
public:
    explicit RohInhalt(RohSqlite& quelle);

    void schreibe(RohSqlite& ziel) const;

private:
    struct Text {
        std::string bytes;
    };
    struct Blob {
        std::string bytes;
    };
    using Wert = std::variant<std::monostate, std::int64_t, double, Text, Blob>;

    struct Tabelle {
        std::string name;
        int spalten = 0;
        std::vector<Wert> werte; // row after row
    };

    static Tabelle lies(RohSqlite& quelle, const std::string& name);
    static void schreibe(RohSqlite& ziel, const Tabelle& tabelle);

    std::vector<std::string> schema_;
    std::vector<Tabelle> tabellen_;
};
