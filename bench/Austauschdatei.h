#pragma once

#include <QByteArray>

// The large school written as an exchange file, once, for every case that imports it.
const QByteArray& grosseDatei();
