#pragma once

// The preference `fehlZeiten`: the 16 periods preset for a new absence, period p in bit 16 - p
// (period 1 = 32768, period 16 = 1), and the drag over the period strip that flips a range.
class Fehlzeiten {
public:
    static constexpr int stunden = 16;
    static constexpr int rand = 3;    // before the first period's box
    static constexpr int breite = 24; // per period

    // The period at an x coordinate of the strip, limited to 1 to 16.
    static int stundeBei(double x);
    // A negative stored value is the same 16 bits read as a signed number.
    static int lies(int gespeichert);
    static bool gesetzt(int maske, int stunde) { return (maske >> (stunden - stunde)) & 1; }
    static int mitStunde(int maske, int stunde, bool an);

    // Mouse down at x with the mask as stored.
    void druck(double x, int maske);
    // Mouse up at x: every period from the start to here takes the opposite of the start
    // period's state at mouse down; returns the new mask.
    int loslassen(double x);

    int startStunde() const { return startStunde_; }
    bool startGesetzt() const { return gesetzt(maske_, startStunde_); }

private:
    int startStunde_ = 1;
    int maske_ = 0;
};
