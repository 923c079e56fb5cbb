# corvid_add_layer(target folder [lower libraries...])
#
# A layer is a static library whose headers are reached as "folder/Name.h". Each layer gets an
# include root of its own that holds only its folder (a link into the source tree), so a layer
# sees its own headers and those of the layers it links, and an include of a higher layer's
# header fails to compile.
function(corvid_add_layer target folder)
  set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_compile_options(${target} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/W4,-Wall -Wextra>)
endfunction()
