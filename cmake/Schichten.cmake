# The layers, checked when configuring: `tavo_pruefe_schichten()` after every library is declared.
#
# The rules of every feature build and test without a display: no rule library may reach Qt's
# widget libraries, the shell or a library of windows, however many libraries lie between. A
# library of windows is named so (`…fenster`, as its folder). Nor may a rule reach the user's
# preferences: it takes its settings from the school's rules or as a value, so that a value set
# for a school reaches every rule by one route.
set(tavo_regelbibliotheken tavo_store tavo_model tavo_appcore tavo_drawing tavo_testdata tavo_planbearbeitung
    tavo_manuell tavo_printing tavo_tools tavo_basicdata tavo_courses tavo_settings tavo_substitution tavo_export
    tavo_exchange)
set(tavo_widgetbibliotheken Qt6::Widgets Qt6::PrintSupport tavo_app tavo_controls)
set(tavo_praeferenzbibliothek tavo_praeferenzen)
set(tavo_fenstermuster "^tavo_.*fenster$")

# The shell and its controls build on the records, the shared helpers and the drawing; the
# features hang their windows into it by identifier, so it reaches none of them, neither their
# windows nor their rules.
set(tavo_schale tavo_app tavo_controls)
set(tavo_schalengrund tavo_store tavo_model tavo_appcore tavo_drawing)

# The names in a list of links with every generator expression taken apart. A wrapped link
# (`$<BUILD_INTERFACE:Qt6::Widgets>`, `$<$<CONFIG:Debug>:…>`) counts as linked whatever its
# condition, and so does each branch of a choice: the check holds in every configuration. A word of
# a condition comes through too; it names no library and is passed over.
function(tavo_ausgepackt ergebnis links)
  string(REGEX REPLACE "\\$<[A-Z0-9_]+:" ";" links "${links}")
  string(REPLACE "$<" ";" links "${links}")
  string(REGEX REPLACE ">:?" ";" links "${links}")
  string(REPLACE "," ";" links "${links}")
  set(${ergebnis} "${links}" PARENT_SCOPE)
endfunction()

# What `ziel` links itself, privately or for its users, unwrapped.
function(tavo_direkte_links ziel ergebnis)
  get_target_property(links ${ziel} LINK_LIBRARIES)
  get_target_property(schnittstelle ${ziel} INTERFACE_LINK_LIBRARIES)
  tavo_ausgepackt(alle "${links};${schnittstelle}")
  set(${ergebnis} "${alle}" PARENT_SCOPE)
endfunction()

# Every library `ziel` reaches through what it links (built or imported), and so on down, in the
# order they are met; for each, `<ergebnis>_weg_<name as identifier>` names the way there.
function(tavo_erreichte ziel ergebnis)
  set(offen ${ziel})
  set(gesehen ${ziel})
  string(MAKE_C_IDENTIFIER "${ziel}" anfang)
  set(weg_${anfang} ${ziel})
  while(offen)
    list(POP_FRONT offen naechstes)
    string(MAKE_C_IDENTIFIER "${naechstes}" von)
    tavo_direkte_links(${naechstes} alle)
    foreach(link IN LISTS alle)
      if(NOT link OR link MATCHES "-NOTFOUND$" OR link IN_LIST gesehen)
        continue()
      endif()
      list(APPEND gesehen ${link})
      string(MAKE_C_IDENTIFIER "${link}" zu)
      set(weg_${zu} "${weg_${von}} -> ${link}")
      set(${ergebnis}_weg_${zu} "${weg_${zu}}" PARENT_SCOPE)
      if(TARGET ${link})
        list(APPEND offen ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_AT gesehen 0)
  set(${ergebnis} "${gesehen}" PARENT_SCOPE)
endfunction()

# Refuses `ziel` when it reaches a library in `verboten` or one matching `muster`; the message
# names the way there.
function(tavo_pruefe_schicht ziel was verboten muster)
  if(NOT TARGET ${ziel})
    message(FATAL_ERROR "The layer check names a library that is not declared: ${ziel}")
  endif()
  tavo_erreichte(${ziel} erreicht)
  foreach(link IN LISTS erreicht)
    if(link IN_LIST verboten OR link MATCHES "${muster}")
      string(MAKE_C_IDENTIFIER "${link}" zu)
      message(FATAL_ERROR "${was}: ${erreicht_weg_${zu}}")
    endif()
  endforeach()
endfunction()

function(tavo_pruefe_schichten)
  foreach(bibliothek IN LISTS tavo_regelbibliotheken)
    tavo_pruefe_schicht(${bibliothek}
                        "A rule library reaches a widget library, the preferences, the shell or a window library"
                        "${tavo_widgetbibliotheken};${tavo_praeferenzbibliothek}" "${tavo_fenstermuster}")
  endforeach()
  set(merkmale ${tavo_regelbibliotheken})
  list(REMOVE_ITEM merkmale ${tavo_schalengrund})
  foreach(bibliothek IN LISTS tavo_schale)
    tavo_pruefe_schicht(${bibliothek} "The shell reaches a feature" "${merkmale}" "${tavo_fenstermuster}")
  endforeach()
endfunction()
