#pragma once

#include <QString>

namespace store {
class Model;
}

// A look at a document file's header before it is opened, to tell the user in advance that an
// older file is about to be converted. Only a hint: the store decides, and refuses what it must.
class Dateiformat {
public:
    // True for a document of this program in an older format than the model's.
    static bool wirdUmgestellt(const QString& pfad, const store::Model& model);
};
