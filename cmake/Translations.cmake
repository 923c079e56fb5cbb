# Translations of the window's texts (Qt Linguist). Each translations/corvid-config_<language>.ts is
# compiled by lrelease into a .qm file, and the .qm files are compiled into corvid_widgets as the
# resource :/i18n, so that the program finds them whether built or installed;
# widgets/Translations.cpp loads the one for the user's language. Without lrelease (Debian:
# qt6-l10n-tools) the tool is built in English only.
#
# Included from the folder that makes corvid_widgets: a custom command's output is built only for
# targets of its own folder.
set(CORVID_LANGUAGES de)

set(qt_tools "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
             "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}")
find_program(CORVID_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${qt_tools})
find_program(CORVID_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${qt_tools})

set(CORVID_TS_FILES)
foreach(language ${CORVID_LANGUAGES})
  list(APPEND CORVID_TS_FILES "${PROJECT_SOURCE_DIR}/translations/corvid-config_${language}.ts")
endforeach()

# Where lupdate looks for texts, and how it writes them: without line numbers, so that editing code
# leaves the .ts files alone unless a text changes. The translations_current test uses the same.
set(CORVID_LUPDATE_SOURCES app pages widgets)
set(CORVID_LUPDATE_OPTIONS -I . -locations none -no-ui-lines -extensions cpp,h)

if(CORVID_LUPDATE)
  # cmake --build build --target update_translations: new and changed texts into every .ts file.
  add_custom_target(update_translations
    COMMAND ${CORVID_LUPDATE} ${CORVID_LUPDATE_OPTIONS} ${CORVID_LUPDATE_SOURCES}
            -ts ${CORVID_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the translation sources"
    VERBATIM)
endif()

if(CORVID_LRELEASE)
  set(i18n_dir "${PROJECT_BINARY_DIR}/translations")
  file(MAKE_DIRECTORY "${i18n_dir}")
  set(qrc_text "<RCC>\n  <qresource prefix=\"/i18n\">\n")
  set(qm_files)
  foreach(ts ${CORVID_TS_FILES})
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${i18n_dir}/${name}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${CORVID_LRELEASE} -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}"
      COMMENT "Compiling ${name}.ts"
      VERBATIM)
    list(APPEND qm_files "${qm}")
    string(APPEND qrc_text "    <file>${name}.qm</file>\n")
  endforeach()
  string(APPEND qrc_text "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT "${i18n_dir}/corvid_translations.qrc" CONTENT "${qrc_text}")

  # rcc is run here rather than by AUTORCC, which would not wait for the .qm files.
  set(rcc_cpp "${i18n_dir}/qrc_corvid_translations.cpp")
  add_custom_command(OUTPUT "${rcc_cpp}"
    COMMAND Qt6::rcc --name corvid_translations --output "${rcc_cpp}"
            "${i18n_dir}/corvid_translations.qrc"
    DEPENDS "${i18n_dir}/corvid_translations.qrc" ${qm_files}
    COMMENT "Embedding the translations"
    VERBATIM)
  set_source_files_properties("${rcc_cpp}" PROPERTIES SKIP_AUTOGEN ON)
  target_sources(corvid_widgets PRIVATE "${rcc_cpp}")
  target_compile_definitions(corvid_widgets PRIVATE CORVID_HAS_TRANSLATIONS)
else()
  message(STATUS "lrelease not found (qt6-l10n-tools): the tool is built without translations")
endif()
