#pragma once

#include "ModelFwd.h"

#include <vector>

// Which courses the automatic-placement window lists, and in which order: the set it was opened
// with, or the courses of one element, or those without an element of the chosen kind; only
// coupled ones while `nurGekoppelt` holds; sorted by the element of the chosen kind.
class Automatikauswahl {
public:
    Automatikauswahl(Schule* schule, std::vector<Kurs*> kurse);

    // Kind 1 teacher, 2 class, 3 coupling, 4 subject, 5 room: the sort and what the filter offers.
    int art() const { return art_; }
    void setArt(int art);
    // Off: every course of the school. On, with an element or with none ("ohne").
    void filterAus();
    void filterMit(Element* element);
    void filterOhne();
    bool filterAn() const { return filterAn_; }
    Element* element() const { return element_; }
    void setNurGekoppelt(bool nurGekoppelt) { nurGekoppelt_ = nurGekoppelt; }
    // Whether a change of the school's courses widens or narrows the list anew.
    bool folgtDerSchule() const { return folgt_; }
    void setFolgtDerSchule(bool folgt) { folgt_ = folgt; }
    // After the school's courses changed: gone ones leave, and, while the list follows the school,
    // the filter is applied anew.
    void kurseGeaendert();
    // The courses a run left incomplete become the list.
    void zeige(std::vector<Kurs*> kurse);

    // The listed courses, sorted.
    std::vector<Kurs*> kurse() const;

private:
    std::vector<Kurs*> gefiltert() const;

    Schule* schule_;
    std::vector<Kurs*> alle_;
    int art_ = 1;
    Element* element_ = nullptr;
    bool filterAn_ = false;
    bool nurGekoppelt_ = false;
    bool folgt_ = false;
};
