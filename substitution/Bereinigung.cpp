/*
 * Gathers the records dated before a limit day at construction and later deletes exactly those.
 * The count, the message and loesche() work from the same three lists, so the numbers announced
 * are the numbers removed. The lists hold plain pointers and loesche() does not empty them: the
 * records must still exist when it runs, and one object serves for one deletion.
 */
#include "Bereinigung.h"

#include "Records.h"

#include "Vertretungszaehler.h"

const QString Bereinigung::unnoetigTitel = QStringLiteral(
    "Veraltete Vertretungsbemerkungen,  Vertretungen und Fehlzeiten entfernen unnötig");
const QString Bereinigung::unnoetigText = QStringLiteral(
    "Es sind keine veralteten Vertretungsbemerkungen, Vertretungen und Fehlzeiten vorhanden.");

Bereinigung::Bereinigung(const Schule* schule, const QDate& heute, int dauer)
{
    // With heute on the 31st and dauer 30, grenze is the 1st of that month: a remark of the 1st
    // stays, one of the day before goes.
    const QDate grenze = heute.addDays(-(dauer < 1 ? 100 : dauer));
    const QDate letzter = grenze.addDays(-1);
    vertretungen_ = schule->vertretungenZwischen(QDate(), letzter);
    fehle_ = schule->fehleZwischen(QDate(), letzter);
    // An invalid QDate sorts before valid ones, so without isValid() undated remarks would be
    // deleted too.
    for (VBemAllg* b : schule->vBemAllg())
        if (b->datum().isValid() && b->datum() < grenze)
            bemerkungen_.push_back(b);
}

int Bereinigung::anzahl() const
{
    return static_cast<int>(bemerkungen_.size() + vertretungen_.size() + fehle_.size());
}

QString Bereinigung::meldung() const
{
    return QStringLiteral("Es müssen %1 Vertretungsbemerkungen, %2 Vertretungen\nund %3 Fehlzeiten gelöscht werden.")
        .arg(bemerkungen_.size())
        .arg(vertretungen_.size())
        .arg(fehle_.size());
}

void Bereinigung::loesche(const std::function<void(int)>& fortschritt)
{
    if (leer())
        return;
    // After the leer() check at least one list has a front, so the last branch can rely on fehle_.
    store::Context& context = *(!bemerkungen_.empty()   ? bemerkungen_.front()->context()
                                 : !vertretungen_.empty() ? vertretungen_.front()->context()
                                                          : fehle_.front()->context());
    const Vertretungszaehler::Pause ohneZaehlen(context);
    int geloescht = 0;
    const auto weg = [&](store::Record* r) {
        context.remove(r);
        if (fortschritt)
            fortschritt(++geloescht);
    };
    for (VBemAllg* b : bemerkungen_)
        weg(b);
    for (Vertretung* v : vertretungen_)
        weg(v);
    for (Fehl* f : fehle_)
        weg(f);
}
