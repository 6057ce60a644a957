/*
 * Publishes one day's substitution plan as HTML. The dialog itself does no work beyond its
 * options: its buttons end it with a code, and the loop in veroeffentliche() acts on that code and
 * opens a new dialog after the style sheet or the colours. Nothing is lost by this, as the options
 * are stored when they change. Both static entries end in the local exportiere();
 * veroeffentliche() tells the outcome in a message box, while exportiereNach() returns the reason.
 */
#include "HtmlVertretungsblatt.h"

#include "Exportdateien.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"
#include "Farbendialog.h"
#include "Fortschrittsanzeige.h"
#include "HtmlVertretungsplan.h"
#include "Schule.h"
#include "Stilvorlagendialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

namespace {

// Gathers the job: day, plan configuration, remark and folder come from the caller, the page
// options from the preferences as they stand at this moment.
HtmlVertretungsplan::Ergebnis exportiere(QWidget* eltern, const Schule& schule, const QDate& tag,
                                         const Vertretungsplankonfiguration& konfiguration, const QString& bemerkung,
                                         const QString& ordner)
{
    HtmlVertretungsplan::Auftrag auftrag;
    auftrag.tag = tag;
    auftrag.konfiguration = konfiguration;
    auftrag.seiten = exportoptionen::vertretungsseiten();
    auftrag.bemerkung = bemerkung;
    auftrag.ordner = ordner;
    // The writer gets the holiday test from the school's rules, which lets the day's links pass
    // over holidays.
    auftrag.istFerien = schule.regeln().istFerien;
    // Lives until the function returns, so the progress display lasts for the whole export.
    Fortschrittsanzeige fortschritt(eltern);
    return HtmlVertretungsplan::exportiere(schule, auftrag, fortschritt);
}

} // namespace

HtmlVertretungsblatt::HtmlVertretungsblatt(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vertretungsplan als HTML"));
    setWindowModality(Qt::WindowModal);
    auto* spalte = new QVBoxLayout(this);
    // The position is the stored number: 0 on the substitution page, 1 on a page of its own, 2 not
    // published. Another order would change the meaning of stored choices.
    const QStringList ersatzraumplan = {QStringLiteral("auf der Vertretungsseite"),
                                        QStringLiteral("eigene Seite „er.html“"),
                                        QStringLiteral("nicht veröffentlichen")};
    baue(exportoptionen::vertretungsseitentabelle(), {{&praef::HTMLvGemeinsam, ersatzraumplan}}, spalte, nullptr,
         this);

    auto* knoepfe = new QHBoxLayout;
    const std::pair<const char*, Code> aktionen[] = {{"Stylesheet …", stilvorlage}, {"Farben …", farben},
                                                     {"Abbrechen", abbrechen}, {"Exportieren …", exportieren}};
    for (const auto& [text, code] : aktionen) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        // A plain copy, because a lambda can't capture a structured binding before C++20.
        const int c = code;
        connect(k, &QPushButton::clicked, this, [this, c] { done(c); });
        knoepfe->addWidget(k);
        // The stretch parts the two editing buttons on the left from cancel and export on the
        // right.
        if (code == farben)
            knoepfe->addStretch();
        k->setDefault(code == exportieren);
    }
    spalte->addLayout(knoepfe);
}

bool HtmlVertretungsblatt::veroeffentliche(QWidget* eltern, const Schule& schule, const QDate& tag,
                                           const Vertretungsplankonfiguration& konfiguration, const QString& bemerkung)
{
    for (;;) {
        const int code = HtmlVertretungsblatt(eltern).exec();
        if (code == stilvorlage) {
            Stilvorlagendialog(eltern).exec();
            continue;
        }
        if (code == farben) {
            Farbendialog(eltern).exec();
            continue;
        }
        // Closing the dialog by Escape or its frame also ends with 0, the code of abbrechen.
        if (code != exportieren)
            return false;
        break;
    }
    const QString ordner = exportdateien::waehleOrdner(eltern, QStringLiteral("Speichere Vertretungsplan als HTML im Ordner"));
    if (ordner.isEmpty())
        return false;
    const HtmlVertretungsplan::Ergebnis e = exportiere(eltern, schule, tag, konfiguration, bemerkung, ordner);
    if (!e.fehler.isEmpty()) {
        QMessageBox::critical(eltern, QStringLiteral("Der Vertretungsplan wurde nicht vollständig gespeichert."), e.fehler);
        return false;
    }
    // With a day folder the pages are in there, not in the folder chosen above it.
    QMessageBox::information(eltern, QStringLiteral("Vertretungsplan als HTML"),
                             QStringLiteral("Der Vertretungsplan ist im Ordner „%1“ gespeichert.")
                                 .arg(QDir::toNativeSeparators(e.ordner)));
    return true;
}

QString HtmlVertretungsblatt::exportiereNach(QWidget* eltern, const Schule& schule, const QDate& tag,
                                             const Vertretungsplankonfiguration& konfiguration, const QString& bemerkung,
                                             const QString& ordner)
{
    return exportiere(eltern, schule, tag, konfiguration, bemerkung, ordner).fehler;
}
