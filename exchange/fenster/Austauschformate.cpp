/*
 * Enters the file formats in the format register and, for those set up in a start window made
 * here, a maker of that window in the window factory. The two meet in the window's identifier,
 * which the row carries and under which the maker is registered. Three helpers cover the cases of
 * one format with its own window, several formats sharing a window, and a CSV export with a range
 * of days. The makers run when a window is opened, long after registration, so they hold copies of
 * whatever they need.
 */
#include "Austauschformate.h"

#include "Austauschregister.h"
#include "Exportpraeferenzen.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "GpcExporte.h"
#include "GpcStartfenster.h"
#include "HtmlExportfenster.h"
#include "KursExportfenster.h"
#include "Kursexport.h"
#include "KvlFormat.h"
#include "SchulNetzFormat.h"
#include "VertretungsExportfenster.h"
#include "Vertretungsexport.h"

namespace fk = fensterkennung;

namespace {

using Ziel = Fensterexport::Ziel;

// A format of a window of its own that writes it with options of its own; the window is made where
// its format is declared.
template <class Startfenster>
void mitFenster(Fensterexport format)
{
    // The identifier is read here, before the row is moved into the register below; the other way
    // round it could already be empty.
    Fensterfabrik::instanz().registriereSchulfenster(
        format.fenster, [](Schule* s, const Fensterangaben&) { return new Startfenster(s); });
    Austauschregister::instanz().registriere(std::move(format));
}

// The formats of one window, which offers them in this order and hands what the planner set to the
// writer of the one he chose.
template <class Startfenster>
void mitFormaten(std::vector<typename Startfenster::Format> formate)
{
    // The register gets only the row; the writer functions beside it stay with the list that goes
    // to the window.
    for (const auto& f : formate)
        Austauschregister::instanz().registriere(f.zeile);
    // The list must not be empty, and its rows must all name the same window, because only the
    // first row's identifier is registered. The maker copies the list, as formate is gone once
    // this function returns.
    Fensterfabrik::instanz().registriereSchulfenster(
        formate.front().zeile.fenster,
        [formate](Schule* s, const Fensterangaben&) { return new Startfenster(s, formate); });
}

// A CSV file for the other administration program, in a small window of its own with the range of days.
void verwaltungsexport(Dateiexport<GpcExporte::Wahl> format, const QString& fenstertitel)
{
    // Takes its copies of the identifier and the writer before the row is moved away at the end.
    const GpcExportArt art{format.zeile.fenster, fenstertitel, format.schreibe};
    Fensterfabrik::instanz().registriereSchulfenster(
        art.kennung, [art](Schule* s, const Fensterangaben&) { return new GpcStartfenster(s, art); });
    Austauschregister::instanz().registriere(std::move(format.zeile));
}

} // namespace

void registriereVerwaltungsexporte()
{
    const QString csv = QStringLiteral("csv");
    // Each export has two titles: the row's menuetitel is the text of the menu entry, while the
    // last argument is the title of the window, which GpcStartfenster also hands to its save
    // dialog.
    verwaltungsexport({{.name = QStringLiteral("GPC-Krankentage"), .endung = csv, .fenster = fk::gpcKrankentage,
                        .menuetitel = QStringLiteral("GPC: Krankentage …")},
                       &GpcExporte::krankentageDatei},
                      QStringLiteral("GPC Krankentage exportieren"));
    verwaltungsexport({{.name = QStringLiteral("GPC-Unterrichtstage"), .endung = csv, .fenster = fk::gpcUnterricht,
                        .menuetitel = QStringLiteral("GPC: Unterrichtstage …")},
                       &GpcExporte::unterrichtDatei},
                      QStringLiteral("GPC Unterrichtsdaten exportieren"));
    verwaltungsexport({{.name = QStringLiteral("GPC-Ferienzeiten"), .endung = csv, .fenster = fk::gpcFerien,
                        .menuetitel = QStringLiteral("GPC: Ferienzeiten …")},
                       &GpcExporte::ferienDatei},
                      QStringLiteral("GPC Feriendaten exportieren"));
}

void registriereAustauschformate()
{
    Austauschregister& r = Austauschregister::instanz();
    // These four are format objects of classes of their own, not rows with a window, so no window
    // is registered for them here.
    r.registriere(std::make_shared<const KvlImport>());
    r.registriere(std::make_shared<const SchulNetzImport>());
    r.registriere(std::make_shared<const KvlExport>());
    r.registriere(std::make_shared<const SchulNetzExport>());

    // The web and list exports stand apart from the administration program's files.
    praef::meldeExportStartwerte();
    // Rows with the same group number form one block of the submenu. The rows of the
    // administration program set none, which keeps them in a block of their own.
    const int web = 1;
    const QString site = QStringLiteral("HTML-Stundenpläne …");
    // Both course rows carry this title and the same window, and so it is with the two
    // substitution rows: the submenu shows one entry for such a pair. The five rows with a menu
    // title below therefore make three entries, and the last row, which has no menu title, makes
    // none.
    const QString kurse = QStringLiteral("Kurse …");
    const QString vertretungen = QStringLiteral("Vertretungen …");
    mitFenster<HtmlExportfenster>({.name = QStringLiteral("HTML-Stundenpläne"), .ziel = Ziel::Ordner,
                                   .endung = QStringLiteral("html"), .fenster = fk::htmlExport, .menuetitel = site,
                                   .menuegruppe = web});
    // Window, menu title and group are the same in both rows; name, file type, extension and
    // writer tell them apart.
    mitFormaten<KursExportfenster>({{{.name = QStringLiteral("Kurse als Text mit Tabulatoren"),
                                      .dateiart = QStringLiteral("Text mit Tabulatoren (txt)"),
                                      .endung = QStringLiteral("txt"), .fenster = fk::kursExport,
                                      .menuetitel = kurse, .menuegruppe = web},
                                     &Kursexport::textDatei},
                                    {{.name = QStringLiteral("Kurse als XML"), .dateiart = QStringLiteral("XML"),
                                      .endung = QStringLiteral("xml"), .fenster = fk::kursExport,
                                      .menuetitel = kurse, .menuegruppe = web},
                                     &Kursexport::xmlDatei}});
    // The CSV row brings a second function beside its writer, csvSchritte; the XML row leaves that
    // member at its default.
    mitFormaten<VertretungsExportfenster>({{{.name = QStringLiteral("Vertretungen als CSV"),
                                             .dateiart = QStringLiteral("CSV"), .endung = QStringLiteral("csv"),
                                             .fenster = fk::vertretungsExport, .menuetitel = vertretungen,
                                             .menuegruppe = web},
                                            &Vertretungsexport::csvDatei, &Vertretungsexport::csvSchritte},
                                           {{.name = QStringLiteral("Vertretungen als XML"),
                                             .dateiart = QStringLiteral("XML"), .endung = QStringLiteral("xml"),
                                             .fenster = fk::vertretungsExport, .menuetitel = vertretungen,
                                             .menuegruppe = web},
                                            &Vertretungsexport::xmlDatei}});
    // The day's substitution plan is published from the daily substitution plan dialog.
    r.registriere(Fensterexport{.name = QStringLiteral("HTML-Vertretungsplan"), .ziel = Ziel::Ordner,
                                .endung = QStringLiteral("html"), .fenster = fk::vPlnDruck, .menuegruppe = web});
}
