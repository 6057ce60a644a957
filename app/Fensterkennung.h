#pragma once

#include <QString>

// The fixed identifiers of the windows that are remembered, found again or closed together. They
// are compared exactly; every window and every lookup takes them from here.
namespace fensterkennung {
// windows of one element
inline const QString grunddaten = QStringLiteral("Grunddaten");
inline const QString deputat = QStringLiteral("Deputat");
inline const QString plan = QStringLiteral("Plan");
inline const QString uvTabelle = QStringLiteral("UVTabelle");
inline const QString lkTabelle = QStringLiteral("LKTabelle");
// windows of the school ("Deputat" is also the course lists)
inline const QString vertretungen = QStringLiteral("Vertretungen");
inline const QString vertretungswahl = QStringLiteral("Vertretungswahl");
inline const QString fehl = QStringLiteral("Fehl");
inline const QString einstellungen = QStringLiteral("Einstellungen");
inline const QString uebersicht = QStringLiteral("Übersicht");
inline const QString statistikLe = QStringLiteral("StatistikLe");
inline const QString statistikKl = QStringLiteral("StatistikKl");
inline const QString statistikKo = QStringLiteral("StatistikKo");
inline const QString statistikFa = QStringLiteral("StatistikFa");
inline const QString statistikRa = QStringLiteral("StatistikRa");
inline const QString statistikUV = QStringLiteral("StatistikUV");
inline const QString kuerzel = QStringLiteral("Kürzel");
inline const QString pruefen = QStringLiteral("Prüfen");
inline const QString kombi = QStringLiteral("Kombi");
// the sheet of the course lists' statistics period, opened by the settings window
inline const QString statistikVonBis = QStringLiteral("StatistikVonBis");
// The substitution-hour counters: one identifier for remembering and for closing alike.
inline const QString vertretungsstunden = QStringLiteral("VertrStd");
inline const QString vUebLe = QStringLiteral("VUebLe");
inline const QString vUebKl = QStringLiteral("VUebKl");
// planning tools and day dialogs that are not remembered
inline const QString verteilung = QStringLiteral("Verteilung");
inline const QString planLoeschen = QStringLiteral("PlanLoesch");
inline const QString automatik = QStringLiteral("Automatik");
inline const QString komprimieren = QStringLiteral("Komprimieren");
inline const QString termine = QStringLiteral("Termine");
inline const QString manuell = QStringLiteral("Manuell");
// sheets of substitution planning that other windows run on themselves; not remembered
inline const QString bereinigung = QStringLiteral("Bereinigung");
inline const QString vertretungsmail = QStringLiteral("Vertretungsmail");
// print dialogs; each print is one row in printing/fenster/Druckfensterregistrierung.cpp
inline const QString kuerzelDruck = QStringLiteral("KuerzelDruck");
inline const QString depDruck = QStringLiteral("DepDruck");
inline const QString uvDruck = QStringLiteral("UVDruck");
inline const QString lePlnDruck = QStringLiteral("LePlnDruck");
inline const QString klPlnDruck = QStringLiteral("KlPlnDruck");
inline const QString raPlnDruck = QStringLiteral("RaPlnDruck");
inline const QString koLePlnDruck = QStringLiteral("KoLePlnDruck");
inline const QString koKlPlnDruck = QStringLiteral("KoKlPlnDruck");
inline const QString leUebDruck = QStringLiteral("LeUebDruck");
inline const QString klUebDruck = QStringLiteral("KlUebDruck");
inline const QString raUebDruck = QStringLiteral("RaUebDruck");
inline const QString faUebDruck = QStringLiteral("FaUebDruck");
inline const QString koUebDruck = QStringLiteral("KoUebDruck");
inline const QString restDruck = QStringLiteral("RestDruck");
inline const QString vertDruck = QStringLiteral("VertDruck");
inline const QString faKonfDruck = QStringLiteral("FaKonfDruck");
inline const QString klKonfDruck = QStringLiteral("KlKonfDruck");
inline const QString vPlnDruck = QStringLiteral("VPlnDruck");
inline const QString vStdDruck = QStringLiteral("VStdDruck");
inline const QString leVUebDruck = QStringLiteral("LeVUebDruck");
inline const QString klVUebDruck = QStringLiteral("KlVUebDruck");
inline const QString kombiDruck = QStringLiteral("KombiDruck");
// the start windows of the exports
inline const QString gpcKrankentage = QStringLiteral("GPCKrankentage");
inline const QString gpcUnterricht = QStringLiteral("GPCUnterricht");
inline const QString gpcFerien = QStringLiteral("GPCFerien");
inline const QString htmlExport = QStringLiteral("HTMLExport");
inline const QString kursExport = QStringLiteral("KursExport");
inline const QString vertretungsExport = QStringLiteral("VertretungsExport");
// the main window of a document
inline const QString hauptfenster = QStringLiteral("Hauptfenster");
} // namespace fensterkennung
