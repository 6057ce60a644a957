/*
 * Stores the document's name and announces it only when it changes.
 */
#include "Dokumentname.h"

void Dokumentname::setze(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit geaendert(text_);
}
