#pragma once

#include "Austauschschule.h"

#include <QStringList>

#include <vector>

// A school whose every text is one a reader of the exported files could trip over: formula leads,
// quotes, separators, line breaks, tabs, markup, path parts, characters outside Windows-1252, the
// group separator and a text of 10,000 characters. Every teacher, class, room, subject and coupling
// carries one as abbreviation and another as long name; each course, lesson, substitution and
// absence of the week from `montag` takes some more.
class Stoerschule : public Austauschschule {
protected:
    const QDate montag{2026, 3, 2};

    static QStringList stoertexte()
    {
        return {QStringLiteral("\"=2+3\""), QStringLiteral("=1+1"), QStringLiteral("+49 30"), QStringLiteral("-5"),
                QStringLiteral("@SUMME(A1)"), QStringLiteral("\tTab"), QStringLiteral("\rWagen"),
                QStringLiteral("a;b"), QStringLiteral("a\tb"), QStringLiteral("Zeile\r\neins"),
                QStringLiteral("Zeile\nzwei"), QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("a\"b"),
                QStringLiteral("\"a;b\"\r\n\"c"), QStringLiteral("'"), QStringLiteral("a,b"),
                QStringLiteral("<b>&amp;</b>"), QStringLiteral("../x"), QStringLiteral("x\x1Dy"),
                QStringLiteral("Ä€😀ẞ"), QString(10000, QLatin1Char('x')), QString(), QStringLiteral(" ")};
    }

    void SetUp() override
    {
        Austauschschule::SetUp();
        aktion([&] { baue(); });
    }

private:
    void baue()
    {
        const QStringList t = stoertexte();
        const auto text = [&](qsizetype i) { return t[i % t.size()]; };
        std::vector<Lehrer*> lehrer;
        std::vector<Klasse*> klassen;
        std::vector<Raum*> raeume;
        std::vector<Fach*> faecher;
        for (int i = 0; i < t.size(); ++i) {
            lehrer.push_back(neu<Lehrer>(text(i), i + 1));
            lehrer.back()->setInfo(text(i + 1));
            klassen.push_back(neu<Klasse>(text(i), i + 1));
            klassen.back()->setInfo(text(i + 2));
            raeume.push_back(neu<Raum>(text(i), i + 1));
            raeume.back()->setInfo(text(i + 3));
            faecher.push_back(neu<Fach>(text(i), i + 1));
            faecher.back()->setInfo(text(i + 4));
            auto* ko = neu<Kopplung>(text(i), i + 1);
            ko->setInfo(text(i + 5));
            Kurs* k = neu<Kurs>();
            k->setNr(i + 1);
            k->setInfo(text(i + 6));
            k->setFach(faecher.back());
            k->link(Kurs::Key::lehrer, lehrer.back());
            k->setAngezeigterLehrer(lehrer.back());
            if (i % 3 != 2) {
                k->link(Kurs::Key::klassen, klassen.back());
                k->setAngezeigteKlasse(klassen.back());
            }
            if (i % 3 == 1)
                k->link(Kurs::Key::klassen, klassen[std::size_t(i - 1)]);
            if (i % 2 == 0)
                k->setKopplung(ko);
            k->link(Kurs::Key::raeume, raeume.back());
            for (int n = 0; n < 2; ++n) {
                auto* s = ctx->insert<Setzung>();
                s->setSchule(schule);
                s->setKurs(k);
                s->setWoche(1);
                s->setTag((i + n) % 5 + 1);
                s->setStunde(i % 8 + 1);
                if ((i + n) % 4 != 3)
                    s->setRaum(raeume[std::size_t((i + n) % (i + 1))]);
                const QDate datum = montag.addDays(s->tag() - 1);
                Vertretung* v = Vertretung::erzeuge(schule, s, datum);
                v->setGueltig(true);
                v->setLehrer(n == 0 ? lehrer[std::size_t(i / 2)] : nullptr);
                v->setRaum(n == 0 ? raeume[std::size_t(i / 3)] : nullptr);
                v->setFach(n == 0 ? faecher[std::size_t(i / 4)] : nullptr);
                v->setFrei(n == 1);
                v->setLehrerInfo(text(i + 7 + n));
                v->setKlassenInfo(text(i + 9 + n));
                Fehl* f = fehl(lehrer.back(), datum, text(i + 11 + n));
                v->link(Vertretung::Key::fehle, f);
            }
            fehl(klassen.back(), montag.addDays(i % 7), text(i + 13));
            fehl(raeume.back(), montag.addDays((i + 1) % 7), text(i + 14));
        }
    }

    Fehl* fehl(Planelement* e, const QDate& datum, const QString& grund)
    {
        Fehl* f = neu<Fehl>();
        f->setPlanelement(e);
        f->setDatum(datum);
        f->setGrund(grund);
        return f;
    }
};

// The records and fields of a separated file as a reader by RFC 4180 sees them (Python's csv
// does the same): a field that starts with a double quote runs to the next lone double quote,
// separators and line ends inside it included, and a doubled quote in it is one quote; outside
// quotes CR LF, a lone LF or a lone CR ends the record.
inline std::vector<QStringList> leseRfc4180(const QString& text, QChar trenner)
{
    std::vector<QStringList> saetze;
    QStringList satz;
    QString feld;
    bool anfang = true, inAnfuehrung = false;
    const auto feldEnde = [&] {
        satz << feld;
        feld.clear();
        anfang = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            if (c != u'"')
                feld += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                feld += text[++i];
            else
                inAnfuehrung = false;
        } else if (c == u'"' && anfang) {
            inAnfuehrung = true;
            anfang = false;
        } else if (c == trenner) {
            feldEnde();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            feldEnde();
            saetze.push_back(satz);
            satz.clear();
        } else {
            feld += c;
            anfang = false;
        }
    }
    if (!anfang || !satz.isEmpty()) {
        feldEnde();
        saetze.push_back(satz);
    }
    return saetze;
}

// The lines and fields a program sees that splits the file at its line ends and separators, each
// field with the quotes around it taken away and its doubled quotes made single.
inline std::vector<QStringList> leseGeteilt(const QString& text, QChar trenner, const QString& zeilenende)
{
    std::vector<QStringList> saetze;
    QStringList zeilen = text.split(zeilenende);
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    for (const QString& zeile : zeilen) {
        QStringList felder = zeile.split(trenner);
        for (QString& f : felder)
            if (f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
                f = f.mid(1, f.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        saetze.push_back(felder);
    }
    return saetze;
}

// What the Parts make of a text in a field: separators, line breaks and the group separator
// become blanks, and an apostrophe goes before a leading formula sign or tab.
inline QString alsFeld(QString text, QChar trenner)
{
    for (QChar& c : text)
        if (c == trenner || c == u'\r' || c == u'\n' || c == QChar(0x1D))
            c = u' ';
    if (!text.isEmpty() && QStringLiteral("=+-@\t").contains(text.front()))
        text.prepend(u'\'');
    return text;
}

// Whether a spreadsheet would run the field, once its reader has taken the quotes away.
inline bool beginntWieFormel(const QString& feld)
{
    return !feld.isEmpty() && QStringLiteral("=+-@\t\r").contains(feld.front());
}

// The file read by RFC 4180 gives the same records and fields as split at its separators, and no
// field a spreadsheet would run. The records, for a closer look.
inline std::vector<QStringList> liesWieGeschrieben(const QString& text, QChar trenner, const QString& zeilenende)
{
    const std::vector<QStringList> rfc = leseRfc4180(text, trenner);
    const std::vector<QStringList> geteilt = leseGeteilt(text, trenner, zeilenende);
    EXPECT_EQ(rfc.size(), geteilt.size());
    for (std::size_t i = 0; i < std::min(rfc.size(), geteilt.size()); ++i) {
        EXPECT_EQ(rfc[i].size(), geteilt[i].size()) << "record " << i;
        EXPECT_TRUE(rfc[i] == geteilt[i]) << "record " << i;
        for (const QString& feld : rfc[i])
            EXPECT_FALSE(beginntWieFormel(feld)) << "record " << i << ": " << feld.left(40).toStdString();
    }
    return rfc;
}
