set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Option structs are filled with designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow -Wconversion
                    -Wold-style-cast -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 raises these falsely inside std::string and std::optional when optimising.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang's -Wconversion also takes in every change of sign, which GCC's leaves out for C++: sizes and indices mix
  # int and size_t all over, and both compilers should hold the code to the same rule.
  add_compile_options(-Wno-sign-conversion)
endif()

if(MOONWARDEN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-sanitize-recover=all)
  add_link_options(-fsanitize=thread)
elseif(MOONWARDEN_SANITIZE)
  # The undefined-behaviour group leaves out a fraction too large for the whole number it is turned into.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # At -O0 the sanitizers keep a record of every check, each with a guard zone of its own, and a layer grows to
  # hundreds of megabytes: the layers are shared libraries here, so that every test program above one doesn't hold a
  # copy of it, and archives only name their objects.
  set(MOONWARDEN_SHARED_LAYERS ON)
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# Builds the sanitizers' defaults into every program of the tree; called once all of it is declared.
function(moonwarden_sanitizer_defaults)
  if(NOT MOONWARDEN_SANITIZE)
    return()
  endif()
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND folders ${subfolders})
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
      endif()
    endforeach()
  endwhile()
endfunction()

if(MOONWARDEN_FUZZ)
  # Everything is instrumented for coverage; only the fuzzers themselves link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# What the compiler writes of a path, the file of a failed check or the debugger's line tables, is relative to the
# top of the checkout. So it is the same in every checkout, and what one takes from the shared cache below names
# its own files, never those of the checkout that filled it. A debugger finds the sources from the top.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
  # With paths made relative, every checkout of the project shares one cache. The files that a source read are
  # taken from the compiler's own record of them, which the build asks for anyway, so that a source missing from
  # the cache isn't run through the preprocessor a second time to look it up again by what that gives.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                                  ${CCACHE})
endif()

if(NOT MOONWARDEN_SANITIZE AND NOT MOONWARDEN_FUZZ)
  # Every function and object in a section of its own, so that the linker leaves out what nothing reaches:
  # a sixth of the game's code, which would otherwise lie among what a start runs and be mapped with it.
  string(APPEND CMAKE_CXX_FLAGS " -ffunction-sections -fdata-sections")
  add_link_options(-Wl,--gc-sections)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
