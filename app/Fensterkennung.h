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
// The substitution-hour counters: one identifier for remembering and for closing alike.
inline const QString vertretungsstunden = QStringLiteral("VertrStd");
inline const QString vUebLe = QStringLiteral("VUebLe");
inline const QString vUebKl = QStringLiteral("VUebKl");
// the main window of a document
inline const QString hauptfenster = QStringLiteral("Hauptfenster");
} // namespace fensterkennung
