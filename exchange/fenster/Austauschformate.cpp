#include "Austauschformate.h"

#include "Austauschregister.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "HtmlExportfenster.h"
#include "KursExportfenster.h"
#include "KvlFormat.h"
#include "Praeferenzen.h"
#include "SchulNetzFormat.h"
#include "VertretungsExportfenster.h"

namespace fk = fensterkennung;

namespace {

using Ziel = Fensterexport::Ziel;

// A format of a window of its own; the window is made where its format is declared.
template <class Startfenster>
void mitFenster(Fensterexport format)
{
    Fensterfabrik::instanz().registriereSchulfenster(
        format.fenster, [](Schule* s, const Fensterangaben&) { return new Startfenster(s); });
    Austauschregister::instanz().registriere(std::move(format));
}

} // namespace

void registriereAustauschformate()
{
    Austauschregister& r = Austauschregister::instanz();
    r.registriere(std::make_shared<const KvlImport>());
    r.registriere(std::make_shared<const SchulNetzImport>());
    r.registriere(std::make_shared<const KvlExport>());
    r.registriere(std::make_shared<const SchulNetzExport>());

    const QString site = QStringLiteral("HTML-Stundenpläne …");
    const QString kurse = QStringLiteral("Kurse …");
    const QString vertretungen = QStringLiteral("Vertretungen …");
    const FlagSchluessel* kursArt = &praef::kursExportDateiArt;
    const FlagSchluessel* vertrArt = &praef::vertrExportDateiArt;
    // name, file kind in the window, folder or file, extension, window, its choice of file kind and
    // whether YES picks it, menu entry
    mitFenster<HtmlExportfenster>({QStringLiteral("HTML-Stundenpläne"), {}, Ziel::Ordner, QStringLiteral("html"),
                                   fk::htmlExport, nullptr, false, site});
    mitFenster<KursExportfenster>({QStringLiteral("Kurse als Text mit Tabulatoren"),
                                   QStringLiteral("Text mit Tabulatoren (txt)"), Ziel::Datei, QStringLiteral("txt"),
                                   fk::kursExport, kursArt, false, kurse});
    mitFenster<KursExportfenster>({QStringLiteral("Kurse als XML"), QStringLiteral("XML"), Ziel::Datei,
                                   QStringLiteral("xml"), fk::kursExport, kursArt, true, kurse});
    mitFenster<VertretungsExportfenster>({QStringLiteral("Vertretungen als CSV"), QStringLiteral("CSV"), Ziel::Datei,
                                          QStringLiteral("csv"), fk::vertretungsExport, vertrArt, false, vertretungen});
    mitFenster<VertretungsExportfenster>({QStringLiteral("Vertretungen als XML"), QStringLiteral("XML"), Ziel::Datei,
                                          QStringLiteral("xml"), fk::vertretungsExport, vertrArt, true, vertretungen});
    // The day's substitution plan is published from the daily substitution plan dialog.
    r.registriere(Fensterexport{QStringLiteral("HTML-Vertretungsplan"), {}, Ziel::Ordner, QStringLiteral("html"),
                                fk::vPlnDruck, nullptr, false, {}});
}
