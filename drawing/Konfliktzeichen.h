#pragma once

class Konfliktmenge;
class QPainter;

// The conflicts of a slot as glyphs along the bottom edge of a cell `hoehe` high, sorted by kind:
// the k-th in the square of side `seite` at x = 2 + 2 * seite * k, 2 above the bottom. Glyphs past
// the right edge are cut off by the caller's clip.
void zeichneKonfliktzeichen(QPainter& painter, double hoehe, const Konfliktmenge& konflikte, double seite);
