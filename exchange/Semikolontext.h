#pragma once

#include <QString>

// A text as a field of a semicolon-separated line: a semicolon, CR or LF inside it would shift
// every field after it for the program that reads the file, so each becomes a blank.
inline QString semikolonFeld(QString text)
{
    for (QChar& c : text)
        if (c == u';' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}
