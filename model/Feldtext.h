#pragma once

#include <QString>

// A text of the school's records as one field of a separated file: separators and line breaks
// inside it become blanks, so no text can shift the fields after it, and a leading "=", "+", "-"
// or "@" gets an apostrophe before it, so that a spreadsheet shows it as text instead of running
// it as a formula. The fields keep their number and order.
class Feldtext {
public:
    static QString sauber(const QString& text, QChar trenner);
};
