#pragma once

#include <QString>

class Element;

// The pieces every exported page is made of. Texts of the school's records are always escaped,
// so that an abbreviation or remark stays text and never becomes markup; link targets are made
// only of a fixed page prefix and a number, so no name a planner typed can lead out of the folder.
namespace htmltext {

// The text with "&", "<", ">" and '"' escaped; an unset text gives the empty text.
QString sauber(const QString& text);

// The page prefix of an element's kind: "lpl" teacher, "kpl" class, "rpl" room, "ko" coupling,
// "fa" subject.
QString praefix(const Element& element);
// "lpl7.html" and the like.
QString seite(const Element& element);
// A link to the element's page, its abbreviation as the link text, with a blank after it.
QString link(const Element* element);

} // namespace htmltext
