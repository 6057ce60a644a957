#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

// Work handed over to another program that has not yet gone through (the mails to the
// substitutes). Quitting asks about it first: the planner waits for it, or leaves it undone, and
// then each piece records what it gave up.
class Uebergaben : public QObject {
    Q_OBJECT
public:
    struct Auftrag {
        // What is still to go, a line each.
        std::function<QStringList()> offen;
        // Gives all of it up, recording each piece.
        std::function<void()> aufgeben;
    };

    static Uebergaben& instanz();

    // Kept until the same owner reports it done, which it does before it goes; once per owner.
    void melde(const QObject* besitzer, Auftrag auftrag);
    void erledigt(const QObject* besitzer);

    QStringList offen() const;
    void gibAllesAuf();

signals:
    // The last piece went through or was given up.
    void alleErledigt();

private:
    std::vector<std::pair<const QObject*, Auftrag>> auftraege_;
};
