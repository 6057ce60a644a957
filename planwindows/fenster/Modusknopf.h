#pragma once

class QToolButton;
class QWidget;

// A checkable button of one of the five edit modes (0 show to 4 delete): the mode's name, or in
// the symbol toolbars (preference `werkzeugDarstellung`) the picture of the mode's cursor; the
// tool tip names the mode and its key.
QToolButton* modusknopf(int modus, bool symbol, QWidget* eltern = nullptr);
