#pragma once

#include <QDate>
#include <QRect>
#include <QString>

#include <optional>

// A remembered window: its kind on the owner's scale (see Fenstertyp), its frame and, for the
// windows of one day, that day.
struct TavoFenster {
    int art = 0;
    QString rahmen; // "{{x, y}, {width, height}}"
    QDate datum;

    static QString alsRahmen(const QRect& rechteck);
    // Null for a text that is no frame or whose size is not positive.
    static std::optional<QRect> alsRechteck(const QString& rahmen);

    bool operator==(const TavoFenster&) const = default;
};
