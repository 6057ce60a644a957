#pragma once

#include "ModelFwd.h"
#include "Sollelement.h"

// A teacher.
class Lehrer : public Sollelement {
public:
#define LEHRER_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, istAufsicht, setIstAufsicht, false) \
    ATTR(bool, tagFrei, setTagFrei, false) \
    ATTR(QString, email, setEmail, {}) \
    ATTR(int, vStunden1, setVStunden1, 0) \
    ATTR(int, vStunden2, setVStunden2, 0) \
    MANY(Fach, faecher, lehrer, Nullify) \
    MANY(Klasse, klasse1, klassenlehrer1, Nullify) \
    MANY(Klasse, klasse2, klassenlehrer2, Nullify) \
    MANY(UV, uvs, lehrer, Nullify) \
    MANY(Vertretung, vertretungen, lehrer, Nullify) \
    MANY(Kurs, kurse, lehrer, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigterLehrer, Nullify)

    STORE_RECORD(Lehrer, Sollelement, LEHRER_PROPERTIES)
};
