# The C++ sources in the given folders, at any depth.
function(quendrix_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The standard headers cost far more to compile than our own code, so each layer reads them once.
function(quendrix_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp>
        <glm/trigonometric.hpp> ${ARGN})
endfunction()

# One library for each layer. All of it is linked, since components register themselves and nothing else names them.
# With MAY_INCLUDE, the build fails when the layer includes a header of ours whose path does not begin that way.
function(quendrix_layer name)
    cmake_parse_arguments(arg "" "EXCLUDE;MAY_INCLUDE" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    quendrix_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    quendrix_precompile(${name} ${arg_PRECOMPILE})
    if(QUENDRIX_QUICK AND name MATCHES "^(game|playtest_driver)$")
        target_compile_options(${name} PRIVATE -O0)
    endif()
    if(arg_MAY_INCLUDE)
        add_custom_target(${name}_includes ALL
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${arg_MAY_INCLUDE} ${arg_FOLDERS}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking what ${name} includes" VERBATIM)
    endif()
endfunction()
