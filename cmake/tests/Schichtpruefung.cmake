# Configures the stand-in project once per case (cmake -P, with QUELLE, BAU and GENERATOR) and
# checks that the layer check refuses each wrong link, naming the way to it, and lets the clean
# program through.
cmake_minimum_required(VERSION 3.25)

set(faelle
    "sauber|"
    "widgets|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_printing -> Qt6::Widgets"
    "printsupport|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_printing -> Qt6::PrintSupport"
    "schale|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_tools -> tavo_app"
    "fenster|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_courses -> tavo_druckfenster"
    "umweg|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_exchange -> tavo_zwischen -> tavo_druckfenster"
    "eingepackt|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_settings -> Qt6::Widgets"
    "bedingt|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_export -> tavo_zwischen -> tavo_druckfenster"
    "praeferenzen|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_settings -> tavo_praeferenzen"
    "praeferenzenumweg|A rule library reaches a widget library, the preferences, the shell or a window library: tavo_printing -> tavo_substitution -> tavo_praeferenzen"
    "schalenregeln|The shell reaches a feature: tavo_app -> tavo_substitution"
    "schalenfenster|The shell reaches a feature: tavo_app -> tavo_controls -> tavo_druckfenster")
set(fehler "")
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 name)
  list(GET teile 1 erwartet)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${BAU} -G ${GENERATOR} -DTAVO_FALL=${name}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE meldung)
  string(REGEX REPLACE "[ \t\r\n]+" " " meldung "${meldung}")
  if(erwartet STREQUAL "")
    if(NOT ergebnis EQUAL 0)
      string(APPEND fehler "\n${name}: refused, though clean: ${meldung}")
    endif()
  elseif(ergebnis EQUAL 0)
    string(APPEND fehler "\n${name}: let through")
  else()
    string(FIND "${meldung}" "${erwartet}" stelle)
    if(stelle EQUAL -1)
      string(APPEND fehler "\n${name}: refused with another message: ${meldung}")
    endif()
  endif()
endforeach()
if(fehler)
  message(FATAL_ERROR "The layer check failed:${fehler}")
endif()
