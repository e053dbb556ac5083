set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Programs find the built content beside themselves, so they all land in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror)
# GCC 12 sees overlapping copies in plain string concatenation where there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# The same objects go into the programs and into the shared library.
add_compile_options(-fPIC -fno-semantic-interposition)
add_link_options(-fuse-ld=mold)
# mold writes a program over the last one in place, unless the kernel refuses since it runs that program. A
# program that runs under valgrind is only mapped from its file, so its code would change beneath it as it
# runs. Each program is therefore linked into a new file, and the old one lives on while anything holds it.
foreach(language C CXX)
    set(CMAKE_${language}_LINK_EXECUTABLE
        "${CMAKE_COMMAND} -E rm -f <TARGET> && ${CMAKE_${language}_LINK_EXECUTABLE}")
endforeach()

set(TEZMO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TEZMO_SANITIZE)
    add_compile_options(-fsanitize=${TEZMO_SANITIZE} -fno-sanitize-recover=all)
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${TEZMO_SANITIZE})
endif()

# These settings let ccache serve precompiled headers, and share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
