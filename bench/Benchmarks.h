#pragma once

// Each registers its cases, named "<Fall>/Store" beside "<Fall>/SQLite" where a case has a
// baseline, so that the report can put them side by side.
void registriereDokumentBenchmarks();
void registriereAktionBenchmarks();
void registriereAustauschBenchmarks();
void registriereVertretungBenchmarks();
void registriereFensterBenchmarks();
void registriereWebexportBenchmarks();
void registriereLangeArbeitBenchmarks();
void registriereStartBenchmarks();
