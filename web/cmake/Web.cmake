# The browser build (emscripten). The compiled libraries (SDL2, Bullet, SQLite) and Dear ImGui's
# sources come from RF_WEB_PREFIX, which scripts/web fills from Debian's source packages; the
# header-only ones are Debian's own headers. Every package the desktop build looks up is
# answered here by a target of the same name, so the targets themselves are defined once, in the
# main CMakeLists.txt.
set(RF_WEB_PREFIX "" CACHE PATH "Folder with the WebAssembly builds of SDL2, Bullet, SQLite and Dear ImGui")
if(NOT EXISTS ${RF_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "RF_WEB_PREFIX (${RF_WEB_PREFIX}) holds no WebAssembly libraries: build with scripts/web")
endif()
set(RF_IMGUI_BACKENDS ${RF_WEB_PREFIX}/imgui CACHE PATH "" FORCE)
set(RF_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(RF_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Header-only Debian packages, seen without the rest of /usr/include (the host's C library).
set(web_headers ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_headers})
foreach(header glm nlohmann CLI tiny_gltf.h)
  file(CREATE_LINK /usr/include/${header} ${web_headers}/${header} SYMBOLIC)
endforeach()
# What this emscripten's C++ library, OpenAL and GL headers lack (web/include).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)

# The package lookups of the desktop build find these targets.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/web-find)
foreach(package PkgConfig glm nlohmann_json SQLite3 CLI11 Threads TinyGLTF)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-find/Find${package}.cmake CONTENT "set(${package}_FOUND TRUE)\n")
endforeach()
file(APPEND ${CMAKE_BINARY_DIR}/web-find/FindPkgConfig.cmake "macro(pkg_check_modules prefix)\nendmacro()\n")

function(rf_web_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LINK")
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_headers};${arg_INCLUDE}"
                                           INTERFACE_LINK_LIBRARIES "${arg_LINK}")
endfunction()

# Debian's libstb and libtinygltf are compiled from these headers; so is their web build.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-src/stb.c CONTENT
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n#include <stb_vorbis.h>\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-src/tinygltf.cpp CONTENT
  "#define TINYGLTF_IMPLEMENTATION\n#include <tiny_gltf.h>\n")
file(GLOB imgui_sources ${RF_WEB_PREFIX}/imgui/imgui*.cpp)
list(FILTER imgui_sources EXCLUDE REGEX "imgui_impl_")
add_library(rf_web_libs STATIC ${CMAKE_BINARY_DIR}/web-src/stb.c ${CMAKE_BINARY_DIR}/web-src/tinygltf.cpp ${imgui_sources})
set_target_properties(rf_web_libs PROPERTIES UNITY_BUILD OFF)
target_compile_options(rf_web_libs PRIVATE -w)
target_include_directories(rf_web_libs PRIVATE ${web_headers} /usr/include/stb ${RF_WEB_PREFIX}/imgui)

set(web_lib ${RF_WEB_PREFIX}/lib)
rf_web_target(glm::glm)
rf_web_target(nlohmann_json::nlohmann_json)
rf_web_target(CLI11::CLI11)
rf_web_target(Threads::Threads)
rf_web_target(TinyGLTF::TinyGLTF LINK rf_web_libs)
rf_web_target(PkgConfig::STB INCLUDE /usr/include/stb LINK rf_web_libs)
rf_web_target(PkgConfig::IMGUI INCLUDE ${RF_WEB_PREFIX}/imgui /usr/include/stb LINK rf_web_libs)
rf_web_target(SQLite::SQLite3 INCLUDE ${RF_WEB_PREFIX}/include LINK ${web_lib}/libsqlite3.a)
rf_web_target(PkgConfig::BULLET INCLUDE ${RF_WEB_PREFIX}/include/bullet
              LINK ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
rf_web_target(PkgConfig::SDL2 INCLUDE ${RF_WEB_PREFIX}/include/SDL2 LINK ${web_lib}/libSDL2.a)
rf_web_target(PkgConfig::EPOXY)
rf_web_target(PkgConfig::OPENAL LINK openal)
rf_web_target(PkgConfig::FONTCONFIG)

# The game throws and catches C++ exceptions; the page's frames yield to the browser from inside
# the game's loops (Asyncify), so the run keeps the desktop's control flow.
add_compile_options(-fexceptions)
# A smaller download; and this clang (14) crashes splitting the game's coroutines at -O2 and -O3
# when C++ exceptions are on.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
# The C++ library's coroutines (above), and a check only this compiler makes of the game's code.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unused-private-field)
set(RF_WEB_FILES ${CMAKE_SOURCE_DIR}/web)
string(JOIN " " CMAKE_EXE_LINKER_FLAGS -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,UTF8ToString]"
  "--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "--pre-js ${RF_WEB_FILES}/pre.js")
# Dear ImGui's GL backend picks the GLES 2 dialect for the browser unless told WebGL 2's.
add_compile_definitions(IMGUI_IMPL_OPENGL_ES3)

# The page's own sources join the executable once the main CMakeLists.txt has defined it.
function(rf_web_executable)
  file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/*.cpp)
  target_sources(rotorfall PRIVATE ${page_sources})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL rf_web_executable)
