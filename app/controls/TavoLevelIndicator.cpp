/*
 * Turns a progress bar upright and hides its percentage text.
 */
#include "TavoLevelIndicator.h"

TavoLevelIndicator::TavoLevelIndicator(QWidget* parent) : QProgressBar(parent)
{
    setOrientation(Qt::Vertical);
    setTextVisible(false);
}
