#pragma once

// Tells the window factory how the week plans, the overviews and the lesson distribution are made.
void registrierePlanfenster();
