# A static library of every source file under a folder, EXCEPT those of one subfolder. The remaining arguments go to
# target_link_libraries.
function(tessarune_layer name folder)
    cmake_parse_arguments(layer "" EXCEPT "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${layer_EXCEPT}/")
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${layer_UNPARSED_ARGUMENTS})
endfunction()

# Links a layer against ones above it without letting their include paths or flags flow down.
function(tessarune_link_back name)
    foreach(upper ${ARGN})
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${upper}>)
    endforeach()
endfunction()
