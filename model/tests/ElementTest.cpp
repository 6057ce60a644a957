/*
 * Checks the rules that the different kinds of Element share: kind number and page link, share of
 * lessons placed, course lists, special sums and the lines a printed load list takes. The answers
 * come from the courses tied to an element, so a test sets up courses first and then compares
 * lists in nr order or sums reckoned by hand. Elements without courses must answer with an empty
 * or zero result and not fail.
 */
#include "Elementschule.h"


namespace {

class ElementTest : public Elementschule {};

TEST_F(ElementTest, ArtUndHtmlLinkNachArt)
{
    UV* uv = element<UV>("UV1", 4);
    const struct {
        Element* element;
        int art;
        QString link;
    } faelle[] = {
        {lehrer("Mü", 7), 1, "<a href=\"lpl7.html\">Mü</a> "},
        {klasse("5a", 3), 2, "<a href=\"kpl3.html\">5a</a> "},
        {element<Kopplung>("K1", 2), 3, "<a href=\"ko2.html\">K1</a> "},
        {fach("De", 1), 4, "<a href=\"fa1.html\">De</a> "},
        {raum("R101", 0), 5, "<a href=\"rpl0.html\">R101</a> "},
        {uv, 6, "<a href=\"nil4.html\">UV1</a> "},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.element->art(), f.art) << f.element->kuerzel().toStdString();
        EXPECT_EQ(f.element->htmlString(), f.link);
    }
}

TEST_F(ElementTest, HtmlLinkMaskiertDasKuerzelUndBrauchtKeins)
{
    Lehrer* l = lehrer("<b>\"A&B\"", 1);
    EXPECT_EQ(l->htmlString(), "<a href=\"lpl1.html\">&lt;b&gt;&quot;A&amp;B&quot;</a> ");
    l->setKuerzel(QString());
    EXPECT_EQ(l->htmlString(), "<a href=\"lpl1.html\"></a> ");
    EXPECT_EQ(Element::htmlSauber(QString()), "");
    // A null QString equals an empty one when compared, so being non-null is tested separately.
    EXPECT_FALSE(Element::htmlSauber(QString()).isNull());
}

// Lessons placed in every version against those wanted, past 1 when more are placed; none
// for rooms, tables and elements whose courses want nothing.
TEST_F(ElementTest, SetzanteilUeberAlleVersionen)
{
    Lehrer* l = lehrer("Mü");
    Kurs* k = kurs(0, {l}, {}, 6, nullptr, 4);
    for (int i = 0; i < 3; ++i)
        setzung(k, 1, i + 1, 1);
    setzung(k, 1, 1, 2);
    setzung(k, 2, 1, 2);
    // Left out of the wanted lessons: 3 + 2 placed against 6 + 4 wanted is 0.5, while these 9
    // would make it 5 / 19.
    kurs(1, {l}, {}, 9)->setNichtVerplanen(true);
    EXPECT_DOUBLE_EQ(l->setzAnteil().value_or(-1), 0.5);

    for (const Element* e : std::initializer_list<const Element*>{lehrer("A"), raum("R"), element<UV>("U", 0)})
        EXPECT_FALSE(e->setzAnteil()) << e->kuerzel().toStdString();
    Lehrer* b = lehrer("B");
    Kurs* voll = kurs(2, {b}, {}, 1);
    setzung(voll, 1, 1);
    setzung(voll, 1, 2);
    EXPECT_DOUBLE_EQ(b->setzAnteil().value_or(-1), 2.0);
}

TEST_F(ElementTest, SummenDerNichtZaehlendenUndNichtZuVerplanendenKurse)
{
    Fach* f = fach("De");
    kurs(0, {}, {}, 3, f)->setNichtZaehlenLehrer(true);
    kurs(1, {}, {}, 2, f)->setNichtZaehlenKlasse(true);
    // Carries two flags and so enters two sums: 3 + 5 = 8 for the teachers and 5 not to be
    // planned. Its 9 lessons of version 2 stay out.
    Kurs* beide = kurs(2, {}, {}, 5, f, 9);
    beide->setNichtZaehlenLehrer(true);
    beide->setNichtVerplanen(true);
    kurs(3, {}, {}, 7, f);
    EXPECT_EQ(f->nzLeSumme(), 8);
    EXPECT_EQ(f->nzKlSumme(), 2);
    EXPECT_EQ(f->nvpSumme(), 5);
    const UV* uv = element<UV>("U", 0);
    EXPECT_EQ(uv->nzLeSumme() + uv->nzKlSumme() + uv->nvpSumme(), 0);
}

TEST_F(ElementTest, KurslistenNachNrUndWert)
{
    Lehrer* l = lehrer("Mü");
    Kurs* c = kurs(5, {l}, {}, 2);
    Kurs* a = kurs(1, {l}, {}, 0);
    Kurs* b = kurs(3, {l}, {}, 1);
    // Worth -1 now, which tells dropping zeros from keeping values above zero.
    b->setFaktor(-1);
    EXPECT_EQ(l->alleKurse(), (std::vector<Kurs*>{a, b, c}));
    EXPECT_EQ(l->alleKurseOhneNull(), (std::vector<Kurs*>{b, c}));
    EXPECT_EQ(l->alleKurseUeberNull(), (std::vector<Kurs*>{c}));
    EXPECT_TRUE(element<UV>("U", 0)->alleKurse().empty());
}

// Courses of 2, 1 and 3 lines (teachers, classes and rooms shown).
TEST_F(ElementTest, DruckzeilenDerDeputatsliste)
{
    setzeRegel(schule, &Regeln::depNullAnzeige, 0);
    Lehrer* l = lehrer("Mü");
    Lehrer* l2 = lehrer("Ab");
    Klasse* k1 = klasse("5a");
    Klasse* k2 = klasse("5b");
    kurs(0, {l, l2}, {k1}, 2);
    kurs(1, {l}, {k1}, 2);
    Kurs* drei = kurs(2, {l}, {k1, k2}, 2);
    // A course takes as many lines as its longest shown column, here 3 rooms, and one line when no
    // column is shown.
    for (const char* r : {"R1", "R2", "R3"})
        drei->link(Kurs::Key::raeume, raum(r));

    EXPECT_EQ(l->depDruckZeilen(true, true, true, 0), 6);
    EXPECT_EQ(l->depDruckZeilen(true, true, true, 1), 4);
    EXPECT_EQ(l->depDruckZeilen(true, true, true, 3), 0);
    EXPECT_EQ(l->depDruckZeilen(false, false, false, 0), 3);

    const struct {
        int abNr, gesamt, erwartet;
    } faelle[] = {{0, 3, 1}, {0, 2, 0}, {0, 1, 0}, {0, 6, 2}, {0, 60, 2}, {1, 3, 1}, {2, 1, 2}, {3, 5, 3}, {7, 5, 7}};
    // depDruckBisNr gives the index of the last course that fits when starting at abNr. A limit of
    // 3 holds 2 + 1 lines and ends at 1; a limit of 1 still returns 0, since the first course is
    // taken even when too long. A start past the end comes back unchanged.
    for (const auto& f : faelle)
        EXPECT_EQ(l->depDruckBisNr(true, true, true, f.abNr, f.gesamt), f.erwartet)
            << "abNr " << f.abNr << " mitGesamt " << f.gesamt;
}

TEST_F(ElementTest, DeputatslisteWaehltKurseNachEinstellung)
{
    Lehrer* l = lehrer("Mü");
    kurs(0, {l}, {}, 0);
    kurs(1, {l}, {}, 2)->setFaktor(-1);
    kurs(2, {l}, {}, 2);
    const struct {
        int einstellung, zeilen;
    } faelle[] = {{0, 3}, {1, 2}, {2, 1}, {5, 1}};
    // 0 shows all three courses, 1 drops the one without lessons, 2 also the negative one; 5 acts
    // like 2.
    for (const auto& f : faelle) {
        setzeRegel(schule, &Regeln::depNullAnzeige, f.einstellung);
        EXPECT_EQ(l->depDruckZeilen(false, false, false, 0), f.zeilen) << "depNullAnzeige " << f.einstellung;
    }
}

TEST_F(ElementTest, ZeilenEinerVerteilungstabelle)
{
    Fach* de = fach("De");
    Fach* ma = fach("Ma");
    Klasse* a = klasse("5a");
    Klasse* b = klasse("5b");
    kurs(0, {}, {a}, 2, de);
    kurs(1, {}, {a}, 2, de);
    UV* uv = element<UV>("U", 0);
    uv->setFachorientiert(true);
    uv->link(UV::Key::klassen, a);
    uv->link(UV::Key::klassen, b);
    // With classes but no subjects there are no rows. De then needs 2 rows for its two courses in
    // 5a, and Ma needs one though it has no course.
    EXPECT_EQ(uv->zeilenZahl(), 0);
    uv->link(UV::Key::faecher, de);
    uv->link(UV::Key::faecher, ma);
    EXPECT_EQ(uv->zeilenZahl(), 3);

    Lehrer* l = lehrer("Mü");
    Lehrer* m = lehrer("Ab");
    kurs(2, {l}, {a}, 1);
    kurs(3, {l}, {a, b}, 1);
    kurs(4, {l}, {a}, 1);
    uv->setFachorientiert(false);
    uv->link(UV::Key::lehrer, l);
    uv->link(UV::Key::lehrer, m);
    // Three rows for the first teacher, as the course shared by both classes adds no further one,
    // and one row for the teacher without courses.
    EXPECT_EQ(uv->zeilenZahl(), 3 + 1);
}

TEST_F(ElementTest, GesetztUndAlleSetzungenLoeschen)
{
    Fach* f = fach("De");
    Kurs* k = kurs(0, {}, {}, 2, f);
    kurs(1, {}, {}, 2, f);
    EXPECT_FALSE(f->gesetzt());
    // One lesson per version, so the deletion has to reach both.
    setzung(k, 1, 1, 2);
    setzung(k, 2, 1, 1);
    EXPECT_TRUE(f->gesetzt());
    f->loescheAlleSetzungen();
    EXPECT_FALSE(f->gesetzt());
    EXPECT_TRUE(ctx.all<Setzung>().empty());
    EXPECT_FALSE(element<UV>("U", 0)->gesetzt());
}

} // namespace
