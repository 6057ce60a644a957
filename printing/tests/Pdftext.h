#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

// Reads a written PDF back as a reader would, through poppler's pdftotext: its text page by page,
// and where each word stands (points from the page's top left).
namespace pdftext {

inline QString lauf(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One text per page.
inline QStringList seiten(const QString& pfad)
{
    QStringList s = lauf({QStringLiteral("-layout"), pfad, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

struct Wort {
    int seite = 0;
    double x = 0;
    double y = 0;
    QString text;
    double xMax = 0;
    double yMax = 0;
};

inline std::vector<Wort> woerter(const QString& pfad)
{
    const QString html = lauf({QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    std::vector<Wort> w;
    int seite = 0;
    static const QRegularExpression zeile(
        QStringLiteral("<page |<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    for (auto it = zeile.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++seite;
        else
            w.push_back({seite, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(5), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return w;
}

// A word's box is as high as its font's ascent and descent: its size in points is its height
// divided by this.
inline double hoeheJePunkt(QFont schrift)
{
    QImage punkte(1, 1, QImage::Format_ARGB32);
    punkte.setDotsPerMeterX(qRound(72 / 0.0254));
    punkte.setDotsPerMeterY(qRound(72 / 0.0254));
    schrift.setPointSizeF(100);
    return QFontMetricsF(schrift, &punkte).height() / 100;
}

} // namespace pdftext
