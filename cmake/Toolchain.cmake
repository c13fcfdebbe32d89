set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports an impossible overlap inside std::string's own operator+ (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()
if(TESSARINE_WERROR)
    add_compile_options(-Werror)
endif()

# Carried by every target of the game and its tests, but not by the content baker.
add_library(tessarine_options INTERFACE)
target_include_directories(tessarine_options INTERFACE ${PROJECT_SOURCE_DIR})
if(TESSARINE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(tessarine_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(tessarine_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(tessarine_options INTERFACE ${sanitizers})
    target_sources(tessarine_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp>)
endif()
if(TESSARINE_FUZZ)
    target_compile_options(tessarine_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
