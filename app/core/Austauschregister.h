#pragma once

#include "Austauschformat.h"

#include <memory>
#include <vector>

// The file formats of the File menu's Import and Export submenus, in the order of their entries.
// Each subsystem registers its formats once at start-up; the menu shows one entry per format, and
// one per window for the formats set up in a window.
class Austauschregister {
public:
    static Austauschregister& instanz();

    void registriere(std::shared_ptr<const Importformat> format) { importe_.push_back(std::move(format)); }
    void registriere(std::shared_ptr<const Exportformat> format) { exporte_.push_back(std::move(format)); }
    void registriere(Fensterexport format) { fensterexporte_.push_back(std::move(format)); }

    const std::vector<std::shared_ptr<const Importformat>>& importe() const { return importe_; }
    const std::vector<std::shared_ptr<const Exportformat>>& exporte() const { return exporte_; }
    const std::vector<Fensterexport>& fensterexporte() const { return fensterexporte_; }

    // Tests start from a program in which no subsystem has registered a format.
    void vergissAlle();

private:
    Austauschregister() = default;

    std::vector<std::shared_ptr<const Importformat>> importe_;
    std::vector<std::shared_ptr<const Exportformat>> exporte_;
    std::vector<Fensterexport> fensterexporte_;
};
