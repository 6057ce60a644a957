#include "Druckdialoge.h"

#include "Fensterkennung.h"
#include "Kalender.h"

#include <array>

namespace fk = fensterkennung;

namespace {

const std::array<const QString*, Druckdialoge::anzahl>& dialoge()
{
    static const std::array<const QString*, Druckdialoge::anzahl> d = {
        &fk::kuerzelDruck, &fk::depDruck,    &fk::uvDruck,     &fk::lePlnDruck, &fk::klPlnDruck,   &fk::raPlnDruck,
        &fk::koLePlnDruck, &fk::koKlPlnDruck, &fk::leUebDruck, &fk::klUebDruck, &fk::raUebDruck,   &fk::faUebDruck,
        &fk::koUebDruck,   &fk::restDruck,   &fk::vertDruck,   &fk::faKonfDruck, &fk::klKonfDruck, &fk::vPlnDruck,
        &fk::vStdDruck,    &fk::leVUebDruck, &fk::klVUebDruck, &fk::kombiDruck};
    return d;
}

constexpr int depDruckTag = 2;
constexpr int restDruckTag = 14;
constexpr int vPlnDruckTag = 18;
constexpr int lehrerArt = 1;

} // namespace

QString Druckdialoge::kennung(int tag)
{
    if (tag < 1 || tag > anzahl)
        return {};
    return *dialoge()[static_cast<std::size_t>(tag - 1)];
}

Fensterangaben Druckdialoge::angaben(int tag)
{
    Fensterangaben angaben;
    // The load and remaining-hours lists start on the teachers.
    if (tag == depDruckTag || tag == restDruckTag)
        angaben.art = lehrerArt;
    if (tag == vPlnDruckTag)
        angaben.datum = Kalender::heute();
    return angaben;
}
