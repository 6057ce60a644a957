#!/bin/sh
# Fails, naming file and line, where a rule library reads the preference store or the holiday
# calendar's stored holidays: rules take their settings from the school's rules (`Regeln`) or as a
# value, so that a value set for a school reaches every rule by one route.
# Usage: regelordner_ohne_praeferenzen.sh SOURCE_FOLDER
cd "$1" || exit 2

# The rule folders; their windows (`fenster/`), tests and command-line tools (`werkzeug/`, each a
# program of its own that sets up its preferences) are not rules.
ordner="store model drawing testdata printing tools basicdata courses settings substitution export exchange
        planwindows/bearbeitung planwindows/manuell"
for o in $ordner; do
    [ -d "$o" ] || { echo "The rule folder $o is missing: name the rule folders here anew."; exit 2; }
done
muster='Einstellungen\.h|Einstellungen::|Praeferenzen\.h|praef::|Regelwerte|Optionstabelle\.h|Ferienmaske|Kalender::istFerien|Kalender::setFerienAnTag'

# shellcheck disable=SC2086
funde=$(grep -rnE "$muster" --include='*.h' --include='*.cpp' $ordner | grep -vE '(^|/)(fenster|tests|werkzeug)/')
if [ -n "$funde" ]; then
    echo "A rule library reads a preference or the stored holidays; hand it the value through the school's rules (Regeln):"
    echo "$funde"
    exit 1
fi
