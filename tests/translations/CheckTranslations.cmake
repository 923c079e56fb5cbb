# Runs lupdate into a copy of each translation source and fails when the copy gets a text that is
# not translated yet (new or changed in the code), keeps a text the code no longer has, or differs
# from the file in the repository in any other way. Then the file is current: every text a person
# reads in the window is translated.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DTS_FILES=a|b -DSOURCES=a|b
#         -DOPTIONS=a|b -P CheckTranslations.cmake
if(NOT LUPDATE)
  message("SKIPPED: lupdate not found (Debian: qt6-l10n-tools); the translations are not checked")
  return()
endif()
foreach(list TS_FILES SOURCES OPTIONS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures)
foreach(ts ${TS_FILES})
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${copy}"
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND failures "${name}: lupdate failed (${result}):\n${output}")
    continue()
  endif()
  file(READ "${copy}" fresh)
  file(READ "${ts}" kept)
  foreach(state unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${state}\"" found "${fresh}")
    list(LENGTH found count)
    if(count GREATER 0)
      list(APPEND failures "${name}: ${count} ${state} message(s)")
    endif()
  endforeach()
  if(NOT fresh STREQUAL kept)
    list(APPEND failures "${name} differs from what lupdate makes of the code (see ${copy})")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " failures "${failures}")
  message(FATAL_ERROR "The translations are not current:\n  ${failures}\n"
    "Run: cmake --build <build folder> --target update_translations, translate every message "
    "marked unfinished (Qt Linguist, or by hand in the .ts file) and delete the vanished ones.")
endif()
message("The translations are current: ${TS_FILES}")
