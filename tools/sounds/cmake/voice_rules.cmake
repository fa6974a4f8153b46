# tuvrel_voice_rules(<target>
#   SCRIPT <script file> LINE_DIR <dir> VOICE_DIR <dir>
#   LANGUAGES <lang...> NAMES <name...>
#   SCRIPT_COMMAND <command...>   run as: command SCRIPT LINE_DIR
#   VOICE_TOOL <program file>     the program that speaks
#   VOICE_COMMAND <command...>    run as: command LINE CLIP
#   [DEPENDS <targets...>])
#
# The script command writes one line file per language and name into LINE_DIR
# (rewriting only those whose line changed) and LINE_DIR/script.stamp. Each
# clip VOICE_DIR/<lang>/<name>.wav is spoken from its line file again only
# when that file (or the speaking program) is newer. The clips depend on the
# stamp, never on the line files themselves, because only Ninja lets a rule
# depend on a by-product: so every generator builds this.
set(TUVREL_VOICE_RULES_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tuvrel_voice_rules target)
  cmake_parse_arguments(PARSE_ARGV 1 V "" "SCRIPT;LINE_DIR;VOICE_DIR;VOICE_TOOL"
                        "LANGUAGES;NAMES;SCRIPT_COMMAND;VOICE_COMMAND;DEPENDS")
  set(stamp ${V_LINE_DIR}/script.stamp)
  set(line_files)
  set(voice_files)
  foreach(lang ${V_LANGUAGES})
    foreach(name ${V_NAMES})
      set(line ${V_LINE_DIR}/${lang}/${name}.line)
      set(wav ${V_VOICE_DIR}/${lang}/${name}.wav)
      list(APPEND line_files ${line})
      list(APPEND voice_files ${wav})
      add_custom_command(
        OUTPUT ${wav}
        COMMAND ${CMAKE_COMMAND} -DLINE=${line} -DCLIP=${wav} -DTOOL=${V_VOICE_TOOL}
                -P ${TUVREL_VOICE_RULES_DIR}/speak_if_changed.cmake -- ${V_VOICE_COMMAND} ${line}
                ${wav}
        DEPENDS ${stamp} ${V_DEPENDS} ${TUVREL_VOICE_RULES_DIR}/speak_if_changed.cmake
        COMMENT "Voice ${lang}/${name}"
        VERBATIM)
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${line_files}
    COMMAND ${V_SCRIPT_COMMAND} ${V_SCRIPT} ${V_LINE_DIR}
    DEPENDS ${V_SCRIPT} ${V_DEPENDS}
    COMMENT "Reading the voice script"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp} ${voice_files})
endfunction()
