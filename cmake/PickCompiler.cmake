# Prefers clang unless a compiler was named: see the GCC check in BuildSettings.cmake.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(TESSARUNE_CLANG NAMES clang++-16 clang++)
    if(TESSARUNE_CLANG)
        set(CMAKE_CXX_COMPILER ${TESSARUNE_CLANG})
    endif()
endif()
