# Precompiled headers: the standard, Qt and GoogleTest headers that nearly every source of a kind
# includes, compiled once and reused by every target of that kind. Only headers from outside the
# project go in, so a change of our own headers never rebuilds a precompiled header.
#
#   corvid_precompile(target qt)         the Qt layers, tools and benchmarks
#   corvid_precompile(target qt_test)    the window's tests
#   corvid_precompile(target test)       the file format's tests
#
# The compiler takes a precompiled header only where every macro defined when it was made is
# defined the same way: the Qt layers reuse one made with Qt's own definitions alone (a layer's
# own definitions come on top), and the window's tests one made by their support library, with
# the definitions every test has (tests/CMakeLists.txt keeps them alike). Where a header does not
# fit, the compiler reads the headers as usual (-Winvalid-pch tells): this changes how fast the
# build is, never what it builds.

option(CORVID_PRECOMPILE "Precompile the headers most sources include" ON)

set(_corvid_pch_std <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <utility> <vector>)
set(_corvid_pch_qt ${_corvid_pch_std} <QAbstractButton> <QAction> <QApplication> <QCheckBox>
    <QComboBox> <QDialog> <QFile> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
    <QMessageBox> <QPlainTextEdit> <QPushButton> <QRadioButton> <QString> <QStringList>
    <QVBoxLayout> <QWidget>)
set(_corvid_pch_qt_test ${_corvid_pch_qt} <QTest> <QTemporaryDir> <QFileDialog> <QTabBar>
    <gtest/gtest.h>)
set(_corvid_pch_test ${_corvid_pch_std} <chrono> <filesystem> <fstream> <gtest/gtest.h>)

function(corvid_precompile target kind)
  if(NOT CORVID_PRECOMPILE)
    return()
  endif()
  set(key "CORVID_PCH_${kind}")
  get_property(provider GLOBAL PROPERTY "${key}")
  if(NOT provider AND kind STREQUAL "qt")
    # A target of its own, with no definitions but Qt's.
    set(provider corvid_pch_qt)
    file(WRITE "${PROJECT_BINARY_DIR}/corvid_pch_qt.cpp" "")
    add_library(${provider} OBJECT "${PROJECT_BINARY_DIR}/corvid_pch_qt.cpp")
    target_link_libraries(${provider} PRIVATE Qt6::Widgets)
    set_target_properties(${provider} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${provider} PRIVATE ${_corvid_pch_qt})
    set_property(GLOBAL PROPERTY "${key}" ${provider})
  endif()
  if(provider)
    target_precompile_headers(${target} REUSE_FROM ${provider})
  else()
    target_precompile_headers(${target} PRIVATE ${_corvid_pch_${kind}})
    set_property(GLOBAL PROPERTY "${key}" ${target})
  endif()
endfunction()
