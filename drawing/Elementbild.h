#pragma once

#include "ModelFwd.h"

#include <QImage>
#include <QSize>

// The placement progress of a teacher, class or subject: lessons placed against lessons wanted,
// green from the bottom on grey; blank where the element has no progress.
QImage prozentImage(const Element& element, QSize groesse = QSize(5, 20));
