# Options every target of ours gets: strict warnings (errors with KPROG_WERROR) and, on request,
# the sanitizers.

if(KPROG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(KPROG_SANITIZED=1)
endif()

set(KPROG_WARNINGS -Wall -Wextra)
if(KPROG_WERROR)
  list(APPEND KPROG_WARNINGS -Werror)
  # GCC 12 warns falsely about overlapping copies inside std::string at -O3 (-Wrestrict); the
  # warning stays, but it does not stop the build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND KPROG_WARNINGS -Wno-error=restrict)
  endif()
endif()

function(kprog_target_options target)
  target_compile_options(${target} PRIVATE ${KPROG_WARNINGS})
  # The fuzz build instruments the libraries with the sanitizers; a program linking them (the
  # tools themselves) needs the sanitizers' runtime too.
  get_target_property(type ${target} TYPE)
  if(KPROG_FUZZ AND type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# kprog_library(name DIR folder [EXCLUDE subfolder ...] [LINK lib ...])
# A library made of every .cpp under its folder, except the excluded subfolders (which are
# libraries of their own) and the folder's own main.cpp (its executable's). Globbing keeps the
# folders independent of each other.
function(kprog_library name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${ARG_DIR}/main.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "kprog: library ${name} has no sources under ${ARG_DIR}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  kprog_target_options(${name})
endfunction()

# kprog_layer(folder): adds a layer's folder, which must hold a CMakeLists.txt.
function(kprog_layer dir)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "kprog: layer ${dir} is listed but ${dir}/CMakeLists.txt is missing")
  endif()
  add_subdirectory(${dir})
endfunction()

# kprog_fuzz_libraries(target out): what a fuzz target links: the framework, and the tool its
# name begins with (k6580_selcall_fuzz links k6580), since the tools' globals clash.
function(kprog_fuzz_libraries target out)
  set(libraries framework)
  foreach(tool k6580 trunked k6570)
    if(target MATCHES "^${tool}_")
      list(APPEND libraries ${tool})
    endif()
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# kprog_help_file(program): the help file <program>.txt of the calling folder lies beside the
# program in the build tree and in an installation, since the program finds it by its own path
# with ".txt" in place of its extension. Call it once the program's target exists (kprog_program
# does), or with cmake_language(DEFER CALL ...) at the end of the folder; until the target exists
# the build tree keeps the help file in the folder's binary directory, where the program will be
# built. A missing help file stops the configure.
include(GNUInstallDirs)
function(kprog_help_file program)
  set(help ${CMAKE_CURRENT_SOURCE_DIR}/${program}.txt)
  if(NOT EXISTS ${help})
    message(FATAL_ERROR "kprog: the help file ${help} is missing")
  endif()
  if(TARGET ${program})
    set(dir $<TARGET_FILE_DIR:${program}>)
  else()
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_custom_target(${program}_help ALL
                    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${help} ${dir}/${program}.txt
                    DEPENDS ${help}
                    COMMENT "The help file beside ${program}")
  if(TARGET ${program})
    add_dependencies(${program} ${program}_help)
  endif()
  install(FILES ${help} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# kprog_program(program LIBRARY lib): a tool's program, the small main.cpp of the calling folder
# over the tool's library, installed with its help file beside it.
function(kprog_program program)
  cmake_parse_arguments(ARG "" "LIBRARY" "" ${ARGN})
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${ARG_LIBRARY})
  kprog_target_options(${program})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  kprog_help_file(${program})
endfunction()
