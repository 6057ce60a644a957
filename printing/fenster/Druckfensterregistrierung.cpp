#include "Druckfensterregistrierung.h"

#include "Deputatdialog.h"
#include "Fachuebersichtsdialog.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Kombidialog.h"
#include "Kombiuebersichtsdialog.h"
#include "Konferenzdialog.h"
#include "Kopplungsplandialog.h"
#include "Kuerzeldialog.h"
#include "Reststundendialog.h"
#include "UVTabellendialog.h"
#include "Uebersichtsdialog.h"
#include "Verteilungsdialog.h"
#include "Vertretungsplandialog.h"
#include "Vertretungsstundendialog.h"
#include "Vertretungsuebersichtsdialog.h"
#include "Wochenplandialog.h"

void registriereDruckfenster()
{
    namespace fk = fensterkennung;
    Fensterfabrik& f = Fensterfabrik::instanz();
    using Angaben = Fensterangaben;
    for (const auto& [kennung, art] : {std::pair{&fk::lePlnDruck, 1}, std::pair{&fk::klPlnDruck, 2},
                                       std::pair{&fk::raPlnDruck, 5}}) {
        const int a = art;
        f.registriereSchulfenster(*kennung, [a](Schule* s, const Angaben& angaben) -> QWidget* {
            return new Wochenplandialog(s, a, angaben.element);
        });
    }
    for (const auto& [kennung, art] : {std::pair{&fk::leUebDruck, 1}, std::pair{&fk::klUebDruck, 2},
                                       std::pair{&fk::raUebDruck, 5}}) {
        const int a = art;
        f.registriereSchulfenster(*kennung, [a](Schule* s, const Angaben&) -> QWidget* { return new Uebersichtsdialog(s, a); });
    }
    for (const auto& [kennung, art] : {std::pair{&fk::koLePlnDruck, 1}, std::pair{&fk::koKlPlnDruck, 2}}) {
        const int a = art;
        f.registriereSchulfenster(*kennung,
                                  [a](Schule* s, const Angaben&) -> QWidget* { return new Kopplungsplandialog(s, a); });
    }
    f.registriereSchulfenster(fk::depDruck, [](Schule* s, const Angaben& angaben) -> QWidget* {
        return new Deputatdialog(s, angaben.art, angaben.element);
    });
    f.registriereSchulfenster(fk::uvDruck, [](Schule* s, const Angaben& angaben) -> QWidget* {
        return new UVTabellendialog(s, angaben.element);
    });
    f.registriereSchulfenster(fk::faUebDruck, [](Schule* s, const Angaben&) -> QWidget* { return new Fachuebersichtsdialog(s); });
    f.registriereSchulfenster(fk::restDruck, [](Schule* s, const Angaben& angaben) -> QWidget* {
        return new Reststundendialog(s, angaben.art);
    });
    for (const auto& [kennung, art] : {std::pair{&fk::faKonfDruck, 4}, std::pair{&fk::klKonfDruck, 2}}) {
        const int a = art;
        f.registriereSchulfenster(*kennung, [a](Schule* s, const Angaben&) -> QWidget* { return new Konferenzdialog(s, a); });
    }
    f.registriereSchulfenster(fk::kuerzelDruck, [](Schule* s, const Angaben&) -> QWidget* { return new Kuerzeldialog(s); });
    f.registriereSchulfenster(fk::vertDruck, [](Schule* s, const Angaben& angaben) -> QWidget* {
        return new Verteilungsdialog(s, angaben.art > 0 ? angaben.art : 1);
    });
    f.registriereSchulfenster(fk::kombiDruck, [](Schule* s, const Angaben&) -> QWidget* { return new Kombidialog(s); });
    f.registriereSchulfenster(fk::vPlnDruck, [](Schule* s, const Angaben& angaben) -> QWidget* {
        return new Vertretungsplandialog(s, angaben.datum);
    });
    f.registriereSchulfenster(fk::vStdDruck,
                              [](Schule* s, const Angaben&) -> QWidget* { return new Vertretungsstundendialog(s); });
    for (const auto& [kennung, art] : {std::pair{&fk::leVUebDruck, 1}, std::pair{&fk::klVUebDruck, 2}}) {
        const int a = art;
        f.registriereSchulfenster(*kennung,
                                  [a](Schule* s, const Angaben&) -> QWidget* { return new Vertretungsuebersichtsdialog(s, a); });
    }
    f.registriereSchulfenster(fk::koUebDruck, [](Schule* s, const Angaben&) -> QWidget* { return new Kombiuebersichtsdialog(s); });
}
