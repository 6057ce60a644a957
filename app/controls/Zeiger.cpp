/*
 * Maps an edit mode and the held keys to a cursor description, which cursor() and symbol() turn
 * into Qt objects. An empty bild decides for the system shape in form; otherwise the picture is
 * loaded from the resources.
 */
#include "Zeiger.h"

#include <QPixmap>
#include <QStyle>

namespace {
Zeiger eigenes(const char* name, int x, int y)
{
    return Zeiger{QString::fromLatin1(name), QPoint(x, y), Qt::BitmapCursor};
}
Zeiger system(Qt::CursorShape form)
{
    return Zeiger{{}, {}, form};
}
} // namespace

Zeiger Zeiger::fuer(int modus, Qt::KeyboardModifiers tasten, bool uebersicht)
{
    const bool alt = tasten & Qt::AltModifier, ctrl = tasten & Qt::ControlModifier, shift = tasten & Qt::ShiftModifier;
    switch (modus) {
    case 1: return alt && !uebersicht ? eigenes("SetzOhneKo", 1, 8) : eigenes("Setz", 1, 8);
    case 2:
        // Ctrl wins over Shift, and Alt counts with Ctrl or alone but not with Shift.
        if (ctrl)
            return alt ? eigenes("Pfeile3", 8, 8) : eigenes("Pfeile4", 8, 8);
        if (shift)
            return eigenes("HandRot", 8, 8);
        return system(alt ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    case 3: return eigenes("Hammer", 3, 10);
    case 4: return alt ? eigenes("GummiHalb", 8, 8) : eigenes("Gummi", 8, 8);
    default: return system(Qt::ArrowCursor);
    }
}

Zeiger Zeiger::fuerKombination(int modus, Kombispalte spalte)
{
    // Mode 3 over titel gives the hammer, over konflikt the arrow; mode 1 keeps its own cursor in
    // all three columns.
    const bool eigener = spalte == Kombispalte::raster || modus == 1 || (spalte == Kombispalte::titel && modus != 2);
    return eigener ? fuer(modus, {}, false) : system(Qt::ArrowCursor);
}

QCursor Zeiger::cursor() const
{
    if (bild.isEmpty())
        return QCursor(form);
    return QCursor(QPixmap(QStringLiteral(":/zeiger/%1.png").arg(bild)), punkt.x(), punkt.y());
}

QIcon Zeiger::symbol(const QStyle* stil) const
{
    if (!bild.isEmpty())
        return QIcon(QStringLiteral(":/zeiger/%1.png").arg(bild));
    if (!stil)
        return {};
    // Only the open hand gets the arrow symbol; other system shapes share the second one.
    return stil->standardIcon(form == Qt::OpenHandCursor ? QStyle::SP_ArrowRight : QStyle::SP_FileDialogContentsView);
}
