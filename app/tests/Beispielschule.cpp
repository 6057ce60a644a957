// Writes a generated school into a document file, for trying the program by hand:
//   tavo_beispielschule schule.tavo          a small school
//   tavo_beispielschule schule.tavo gross    the large school of the benchmarks
#include "Breitenberechnung.h"
#include "Context.h"
#include "Datenmodell.h"
#include "DocumentFile.h"
#include "Records.h"
#include "SchulGenerator.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Nothing is shown; only fonts are measured.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool gross = argc == 3 && qstrcmp(argv[2], "gross") == 0;
    if (argc != 2 && !gross) {
        std::fprintf(stderr, "Aufruf: %s DATEI [gross]\n", argv[0]);
        return 2;
    }
    store::Context context(datenmodell());
    Schule* schule = SchulGenerator::erzeuge(context, gross ? SchulGroesse::gross() : SchulGroesse::klein());
    // The file holds the plan cell sizes measured from its font, as the program stores them.
    {
        store::Context::Action messen(context, QStringLiteral("Laden"));
        Breitenberechnung::breitenBerechnen(schule);
    }
    context.clearUndo();
    try {
        store::DocumentFile::saveAs(QString::fromLocal8Bit(argv[1]), context);
    } catch (const store::FileError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
