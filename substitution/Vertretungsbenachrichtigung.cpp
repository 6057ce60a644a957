/*
 * Composes the mails of a day, hands them over one at a time and keeps a log of the results.
 * `sende` lets `verfasse` build the list `teile_`, then `weiter` takes parts from it until a mail
 * has to wait for its answer. `beantwortet` records the answer, whether from the transport or from
 * the time limit, and moves on to the next part. `naechster_` is the index of the next part to
 * take, and `wartet_` tells that the one before it is still unanswered. `gibAuf` ends the run
 * early from any of these states.
 */
#include "Vertretungsbenachrichtigung.h"

#include "Records.h"

#include "Mailversand.h"
#include "Mailvorlage.h"
#include "Uebergaben.h"

#include <QLocale>

#include <algorithm>

namespace {
QString langesDatum(const QDate& datum)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat);
}
} // namespace

Vertretungsbenachrichtigung::Vertretungsbenachrichtigung(const Schule* schule, Mailversand& versand, int zeitlimit)
    : schule_(schule)
    , versand_(versand)
{
    frist_.setSingleShot(true);
    frist_.setInterval(zeitlimit);
    connect(&frist_, &QTimer::timeout, this, [this, zeitlimit] {
        // The old mail must be dropped first: `beantwortet` may start the next one at once, and
        // aborting afterwards would hit that one.
        versand_.abbrechen();
        // The limit is shown in seconds with a German decimal comma: 60000 gives "60", 1500 gives
        // "1,5".
        beantwortet(false, QStringLiteral("das Mailprogramm hat die Mail nach %1 Sekunden noch nicht angenommen")
                               .arg(QLocale(QLocale::German, QLocale::Germany).toString(zeitlimit / 1000.0)));
    });
}

// Whatever ends the log's window (closed, its window closed, the program ended) ends the mails
// not yet taken; the window goes with this, so the program's log keeps their names.
Vertretungsbenachrichtigung::~Vertretungsbenachrichtigung()
{
    if (fertig())
        return;
    // `gibAuf` emits signals, which must not reach listeners while the object is being destroyed.
    blockSignals(true);
    qWarning("%s", qPrintable(gibAuf(QStringLiteral("Das Protokoll wurde geschlossen"))));
}

QString Vertretungsbenachrichtigung::zeile(const Vertretung* v)
{
    Vertretung::Elemente e;
    e.le = e.kl = e.ko = e.fa = e.ra = true;
    return QStringLiteral("%1 %2 ==> %3").arg(v->zeitKurzZeile2(), v->originalElemente(e), v->vertretungsElemente(e, true));
}

void Vertretungsbenachrichtigung::sende(const QDate& datum, bool nurKurzfristig, const QString& vorlage,
                                        const QDateTime& jetzt)
{
    verfasse(datum, nurKurzfristig, vorlage, jetzt);
    // Registered before `weiter`, which may finish the whole run at once and then calls
    // `erledigt`; in the reverse order the entry would stay behind. A run without mails is not
    // registered.
    if (!offen().isEmpty())
        Uebergaben::instanz().melde(this, {[this] { return offen(); }, [this] {
                                               qWarning("%s", qPrintable(gibAuf(QStringLiteral("Beim Beenden"))));
                                           }});
    weiter();
}

void Vertretungsbenachrichtigung::verfasse(const QDate& datum, bool nurKurzfristig, const QString& vorlage,
                                           const QDateTime& jetzt)
{
    const QString tag = langesDatum(datum);
    QString text = QStringLiteral("Emailversanddatum: %1\n\n").arg(QLocale(QLocale::German, QLocale::Germany).toString(jetzt, QStringLiteral("dddd, d. MMMM yyyy HH:mm")));
    text += QStringLiteral("Vertretungsbenachrichtigung per Email\n\n");
    text += QStringLiteral("Vertretungsdatum: %1\n\n").arg(tag);
    std::vector<Vertretung*> liste;
    // Substitutions without a substitute teacher have no addressee and are left out.
    for (Vertretung* v : schule_->vertretungenAnDatum(datum))
        if (v->lehrer() && (!nurKurzfristig || v->kurzfristig(jetzt)))
            liste.push_back(v);
    if (liste.empty()) {
        teile_.push_back({text + QStringLiteral("Es sind keine Vertretungen mit Vertretungslehrern vorhanden.\n"), {}, {}});
        return;
    }
    // Brings the records of one teacher together, which the loop below relies on: it notices a new
    // teacher only by comparing with the record before.
    std::stable_sort(liste.begin(), liste.end(), [](const Vertretung* a, const Vertretung* b) {
        return std::pair(a->vertrLeNr(), a->setzung()->stunde()) < std::pair(b->vertrLeNr(), b->setzung()->stunde());
    });
    const Lehrer* aktuell = nullptr;
    QString zeilen;
    for (const Vertretung* v : liste) {
        if (v->lehrer() != aktuell) {
            // Closes the previous teacher's mail before his lines are cleared; the first round has
            // none to close.
            if (aktuell)
                verfasseAn(aktuell, text, zeilen, vorlage, tag);
            zeilen.clear();
            aktuell = v->lehrer();
            text += QStringLiteral("\n\n%1 %2\n").arg(aktuell->kuerzel(), aktuell->info());
            text += aktuell->email().isEmpty() ? QStringLiteral("keine Emailadresse vorhanden")
                    : Mailnachricht::gueltigeAdresse(aktuell->email())
                        ? aktuell->email()
                        : QStringLiteral("keine gültige Emailadresse: %1").arg(aktuell->email().simplified());
            text += QLatin1Char('\n');
        }
        // Without a valid address `zeilen` stays empty, so `verfasseAn` makes no mail and the log
        // text runs on into the next part. With teachers A, B and C, where only B has no address,
        // two parts result: the heading with A, and B together with C.
        if (Mailnachricht::gueltigeAdresse(aktuell->email())) {
            text += zeile(v) + QLatin1Char('\n');
            zeilen += QLatin1Char('\n') + zeile(v);
        }
    }
    // The loop closes a teacher only when the next one appears, so the last is closed here. Text
    // still left belongs to teachers without a valid address after the last mail and becomes a
    // part without one.
    verfasseAn(aktuell, text, zeilen, vorlage, tag);
    if (!text.isEmpty())
        teile_.push_back({text, {}, {}});
}

void Vertretungsbenachrichtigung::verfasseAn(const Lehrer* lehrer, QString& text, const QString& zeilen,
                                             const QString& vorlage, const QString& datum)
{
    if (zeilen.isEmpty())
        return;
    Mailnachricht n;
    n.adresse = lehrer->email();
    n.name = QStringLiteral("Vertretungsplan");
    n.betreff = QStringLiteral("Sie haben Vertretung");
    n.text = Mailvorlage::fuelle(vorlage, lehrer->info(), datum, zeilen) + QLatin1Char('\n');
    teile_.push_back({text, n, QStringLiteral("%1 <%2>").arg(lehrer->kuerzel(), n.adresse)});
    // `text` is the caller's variable: emptied here, it collects only what belongs to the next
    // part.
    text.clear();
}

// Hands over the next mail; a transport that answers at once is followed by the next one here,
// one that answers later from `beantwortet`.
void Vertretungsbenachrichtigung::weiter()
{
    // Parts without a mail are just logged and passed; an unanswered mail stops the loop.
    while (!wartet_ && naechster_ < teile_.size()) {
        const Teil& teil = teile_[naechster_++];
        schreibe(teil.text);
        if (!teil.mail)
            continue;
        // Set before `sende`, because the answer may arrive inside that call and `beantwortet`
        // ignores it unless a mail is waiting.
        wartet_ = true;
        frist_.start();
        // Tells `beantwortet` not to call `weiter` itself when the answer comes inside `sende`.
        // This loop then takes the next mail, and a long list answered at once does not nest calls
        // ever deeper.
        imSenden_ = true;
        versand_.sende(*teil.mail, [this](bool genommen, const QString& fehler) { beantwortet(genommen, fehler); });
        imSenden_ = false;
    }
    if (fertig()) {
        Uebergaben::instanz().erledigt(this);
        emit beendet();
    }
}

void Vertretungsbenachrichtigung::beantwortet(bool genommen, const QString& fehler)
{
    // Drops an answer that arrives when no mail is waiting, so nothing is counted twice.
    if (!wartet_)
        return;
    frist_.stop();
    wartet_ = false;
    if (genommen) {
        ++gesendet_;
        schreibe(versand_.erfolg() + QLatin1Char('\n'));
    } else {
        ++fehlgeschlagen_;
        schreibe(QStringLiteral("nicht gesendet: %1\n").arg(fehler));
    }
    if (!imSenden_)
        weiter();
}

void Vertretungsbenachrichtigung::abbrechen()
{
    if (!fertig())
        gibAuf(QStringLiteral("Abgebrochen"));
}

QStringList Vertretungsbenachrichtigung::offen() const
{
    QStringList an;
    // `weiter` has already moved `naechster_` past the mail being handed over. With `naechster_`
    // at 3 and an answer pending, the list therefore starts at index 2.
    for (std::size_t i = wartet_ ? naechster_ - 1 : naechster_; i < teile_.size(); ++i)
        if (teile_[i].mail)
            an << QStringLiteral("Vertretungsmail an %1").arg(teile_[i].an);
    return an;
}

QString Vertretungsbenachrichtigung::gibAuf(const QString& grund)
{
    // Collected first, since the steps below change both values that `offen` reads.
    const QStringList nichtGesendet = offen();
    if (wartet_) {
        frist_.stop();
        versand_.abbrechen();
        wartet_ = false;
    }
    // Makes `fertig` true, so a later `abbrechen` or the destructor does nothing more. The log
    // text of the parts skipped is not written, only their addressees, and `fehlgeschlagen_` does
    // not count them.
    naechster_ = teile_.size();
    QString text = nichtGesendet.isEmpty() ? QStringLiteral("\n%1.\n").arg(grund)
                                           : QStringLiteral("\n%1: nicht gesendet\n").arg(grund);
    for (const QString& zeile : nichtGesendet)
        text += zeile + QLatin1Char('\n');
    schreibe(text);
    Uebergaben::instanz().erledigt(this);
    emit beendet();
    return text;
}

void Vertretungsbenachrichtigung::schreibe(const QString& text)
{
    if (text.isEmpty())
        return;
    // Added before the signal, so a listener that reads `protokoll` already finds the new piece.
    protokoll_ += text;
    emit protokolliert(text);
}
