#pragma once

// Every record class of a school document, declared for the headers that name each other.
class Schule;
class Element;
class Planelement;
class Sollelement;
class Lehrer;
class Klasse;
class Raum;
class Fach;
class Kopplung;
class UV;
class Stunde;
class Version;
class Zeit;
class Automatik;
class Sperrung;
class Kombi;
class Kurs;
struct Planstand;
class Setzung;
class Vertretung;
class Fehl;
class VBemerkung;
class VGrund;
class VBemAllg;
