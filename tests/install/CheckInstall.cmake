# Installs the build into a DESTDIR and checks that the program, the desktop entry and every icon
# land where the desktop looks for them, and that the entry is valid.
#   cmake -DBUILD_DIR=... -DDEST=... [-DVALIDATE=desktop-file-validate] -P CheckInstall.cmake
file(REMOVE_RECURSE "${DEST}")
set(ENV{DESTDIR} "${DEST}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
  usr/bin/corvid-config
  usr/share/applications/corvid-config.desktop
  usr/share/icons/hicolor/scalable/apps/corvid-config.svg)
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

# The entry starts the installed program and names the installed icon.
file(READ "${DEST}/usr/share/applications/corvid-config.desktop" entry)
foreach(line "Exec=corvid-config" "Icon=corvid-config")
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
file(REMOVE_RECURSE "${DEST}")
