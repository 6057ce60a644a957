#include "Druckoptionen.h"

#include <mutex>
#include <set>
#include <string>

const char* Druckoptionen::name(const char* option) const
{
    static std::mutex sperre;
    static std::set<std::string> namen;
    const std::lock_guard<std::mutex> halt(sperre);
    return namen.insert(std::string("druck") + name_.kurz + option).first->c_str();
}
