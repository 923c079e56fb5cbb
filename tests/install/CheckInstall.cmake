# Installs the build into a DESTDIR and checks that the program, the desktop entry, every icon, the
# form files' MIME type, the manual page and the AppStream metainfo land where the desktop looks for
# them, and that each is valid for the tool that reads it. The Debian package installs the same.
#   cmake -DBUILD_DIR=... -DDEST=... -DSOURCE_DIR=... [-DVALIDATE=desktop-file-validate]
#         [-DUPDATE_DESKTOP=update-desktop-database] [-DUPDATE_MIME=update-mime-database]
#         [-DAPPSTREAMCLI=appstreamcli] -P CheckInstall.cmake
file(REMOVE_RECURSE "${DEST}")
set(ENV{DESTDIR} "${DEST}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(metainfo usr/share/metainfo/org.example.corvid_config.metainfo.xml)
set(expected
  usr/bin/corvid-config
  usr/share/applications/corvid-config.desktop
  usr/share/icons/hicolor/scalable/apps/corvid-config.svg
  usr/share/mime/packages/corvid-config.xml
  usr/share/man/man1/corvid-config.1
  ${metainfo})
foreach(size 16 24 32 48 64)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/corvid-config.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${DEST}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x "${DEST}/usr/bin/corvid-config" RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "usr/bin/corvid-config is not executable")
endif()

# The entry starts the installed program with the file it is given, names the installed icon and
# the form files' type.
file(READ "${DEST}/usr/share/applications/corvid-config.desktop" entry)
foreach(line "Exec=corvid-config %f" "Icon=corvid-config" "MimeType=application/x-corvidform;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${DEST}/usr/share/applications/corvid-config.desktop"
                  RESULT_VARIABLE invalid)
  if(invalid)
    message(FATAL_ERROR "desktop-file-validate rejects the desktop entry")
  endif()
endif()

# The databases that the package's triggers build know the type: a form file is of the type, and
# the tool opens it.
if(UPDATE_MIME)
  # Searched, so that the tool does not warn that it is not.
  set(ENV{XDG_DATA_DIRS} "${DEST}/usr/share")
  execute_process(COMMAND "${UPDATE_MIME}" "${DEST}/usr/share/mime" RESULT_VARIABLE failed
                  ERROR_VARIABLE errors)
  if(failed OR errors)
    message(FATAL_ERROR "update-mime-database rejects share/mime/packages/corvid-config.xml: "
                        "${errors}")
  endif()
  file(STRINGS "${DEST}/usr/share/mime/globs2" globs REGEX ":application/x-corvidform:")
  if(NOT globs MATCHES ":application/x-corvidform:\\*\\.corvidform$")
    message(FATAL_ERROR "the MIME database has no *.corvidform glob: '${globs}'")
  endif()
endif()
if(UPDATE_DESKTOP)
  execute_process(COMMAND "${UPDATE_DESKTOP}" "${DEST}/usr/share/applications"
                  RESULT_VARIABLE failed)
  file(STRINGS "${DEST}/usr/share/applications/mimeinfo.cache" handlers
       REGEX "^application/x-corvidform=")
  if(failed OR NOT handlers MATCHES "^application/x-corvidform=corvid-config\\.desktop")
    message(FATAL_ERROR "the desktop database does not open forms with the tool: '${handlers}'")
  endif()
endif()

# The metainfo has the version filled in and passes the validator without hints (pedantic ones
# aside).
file(READ "${DEST}/${metainfo}" appdata)
if(appdata MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "${metainfo} has a placeholder left: ${CMAKE_MATCH_0}")
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --strict "${DEST}/${metainfo}"
                  RESULT_VARIABLE invalid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(invalid)
    message(FATAL_ERROR "appstreamcli rejects ${metainfo}:\n${report}")
  endif()
endif()

# The manual page names every option that --help names.
execute_process(COMMAND "${DEST}/usr/bin/corvid-config" --help OUTPUT_VARIABLE help
                RESULT_VARIABLE failed)
file(READ "${DEST}/usr/share/man/man1/corvid-config.1" manual)
# Options follow a space or one of [(|, (brackets would also stop CMake's lists from splitting).
string(REGEX REPLACE "[][(|,\n]" " " help " ${help}")
string(REGEX MATCHALL " --?[a-z][a-z-]*" options "${help}")
list(LENGTH options count)
if(failed OR count LESS 10)
  message(FATAL_ERROR "corvid-config --help failed or names too few options: ${options}")
endif()
foreach(option IN LISTS options)
  string(STRIP "${option}" option)
  string(REPLACE "-" "\\-" spelled "${option}")
  string(FIND "${manual}" "${spelled}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not name ${option} (spelled ${spelled} in roff)")
  endif()
endforeach()
file(REMOVE_RECURSE "${DEST}")
