#pragma once

#include <QString>
#include <QStringList>

// Texts of the school's records as fields of a separated file (semicolon or tab), written so that
// a program that splits each line at the separator and one that reads the file by RFC 4180 (a
// spreadsheet, Python's csv) see the same lines and fields, and neither runs a field as a formula.
class Feldtext {
public:
    // Separators, line breaks and the group separator inside become blanks, so no text can shift
    // the fields after it; a leading "=", "+", "-", "@" or tab gets an apostrophe before it, so that
    // a spreadsheet shows the field as text instead of running it.
    static QString sauber(const QString& text, QChar trenner);
    // One line of fields, each made clean before where it holds a text, without line end. A field
    // with a double quote in it is enclosed in double quotes and its own are doubled: unquoted, a
    // reader by RFC 4180 would take a leading quote for the start of a field that runs on over
    // separators and lines.
    static QString zeile(const QStringList& felder, QChar trenner);
};
