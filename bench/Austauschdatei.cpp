/*
 * The first call pays for the snapshot and the writing; later calls return the same bytes.
 */
#include "Austauschdatei.h"

#include "GrosseSchule.h"

#include "KvlAbbild.h"
#include "KvlSchreiber.h"

const QByteArray& grosseDatei()
{
    static const QByteArray d = KvlSchreiber::schreibe(KvlAbbild::von(*GrosseSchule::instanz().schule()));
    return d;
}
