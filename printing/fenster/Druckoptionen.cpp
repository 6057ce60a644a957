#include "Druckoptionen.h"

#include <map>
#include <mutex>
#include <string>

namespace {

// The keys made so far by their names; a map's entries stay where they are, and with them the
// names the keys point to.
template <typename S, typename Bau>
const S& behalte(const std::string& name, Bau bau)
{
    static std::mutex sperre;
    static std::map<std::string, S> schluessel;
    const std::lock_guard<std::mutex> halt(sperre);
    auto gefunden = schluessel.find(name);
    if (gefunden == schluessel.end()) {
        gefunden = schluessel.emplace(name, S{}).first;
        gefunden->second = bau(gefunden->first.c_str());
    }
    return gefunden->second;
}

} // namespace

const FlagSchluessel& Druckoptionen::schluessel(praef::druck::Option<bool> o) const
{
    return behalte<FlagSchluessel>(name(o.name), [](const char* n) { return praef::bau::flag(n); });
}

const TextSchluessel& Druckoptionen::schluessel(praef::druck::Option<QString> o) const
{
    return behalte<TextSchluessel>(name(o.name), [](const char* n) { return praef::bau::text(n); });
}

const DatumSchluessel& Druckoptionen::schluessel(praef::druck::Option<QDate> o) const
{
    return behalte<DatumSchluessel>(name(o.name), [](const char* n) { return praef::bau::datum(n); });
}

std::string Druckoptionen::name(const char* option) const
{
    return std::string("druck") + name_.kurz + option;
}
