#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Work on the school that goes in short steps on the window's thread: a 0 ms timer gives it a
// turn of the event loop at a time, a slice of a few milliseconds, so that the windows repaint and
// a progress window moves between two. Every long job of the windows runs so: the plan check, the
// compression, the automatic placement's sheet, the import and the saves after it, the HTML site.
//
// A window starts it and goes on answering the planner meanwhile; he stops it with the window's
// own button or by closing it. `fuehreAus` instead waits for the end in an event loop of its own
// that holds back the user's input, for work under which nothing may change the school.
class Schrittfolge : public QObject {
    Q_OBJECT
public:
    // One short step of the work; says whether another follows.
    using Schritt = std::function<bool()>;

    // Short enough that the windows answer at once.
    static constexpr int scheibeMs = 15;

    explicit Schrittfolge(QObject* parent = nullptr);

    // Starts `schritt` afresh from the next turn on, in place of what ran before.
    void starte(Schritt schritt);
    // Stops between two steps; `fertig` is not signalled.
    void halte();
    bool laeuft() const { return laeuft_; }
    // A step that has done its share of this turn ends the slice early; the next turn goes on.
    void gibAb() { abgegeben_ = true; }
    // One turn as the event loop gives it.
    void runde();
    // The turns one after the other with no slice's limit and no event loop, for tests.
    void laufeZuEnde();

    // Runs `schritt` until none follows and returns then; what a step throws is thrown again here.
    static void fuehreAus(const Schritt& schritt);

signals:
    // At every turn, before its slice: the window shows how far the work is.
    void rundeBeginnt();
    // The last step said that none follows.
    void fertig();

private:
    void drehe(qint64 grenzeMs);

    Schritt schritt_;
    QTimer takt_;
    bool laeuft_ = false;
    bool abgegeben_ = false;
};
