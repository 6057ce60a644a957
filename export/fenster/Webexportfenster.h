#pragma once

// Makes the web and list exports live in the program: the start windows of the HTML site, the
// course export and the substitution export.
void registriereWebexportfenster();
