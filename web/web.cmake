# The game for phones' browsers, built with Emscripten (scripts/web):
#   emcmake cmake -S . -B build-web -DTUVREL_NATIVE_ASSETS=<native build>/assets-generated
# Emscripten's own libraries stand in for the system's; the header-only
# libraries come from the system, each folder alone on the include path.
set(TUVREL_NATIVE_ASSETS "" CACHE PATH
    "assets-generated/ of a native build (pictures, sounds and voices made by its tools)")
if(NOT TUVREL_NATIVE_ASSETS OR NOT IS_DIRECTORY "${TUVREL_NATIVE_ASSETS}")
  message(FATAL_ERROR "TUVREL_NATIVE_ASSETS must name the assets-generated folder of a native build")
endif()

add_compile_options(-Wno-deprecated-experimental-coroutine)
# The engine catches what a behaviour's moment throws, and the JSON reader
# reports bad files by exceptions: they are needed in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# C++20 coroutines under their standard name (the browser's library has them
# under std::experimental only).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/web/compat)

# Links to the system's header-only libraries, so that only they are seen.
set(TUVREL_WEB_INCLUDE ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${TUVREL_WEB_INCLUDE})
foreach(header_dir nlohmann glm)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing (scripts/web installs it)")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${TUVREL_WEB_INCLUDE}/${header_dir} SYMBOLIC)
endforeach()
file(MAKE_DIRECTORY ${TUVREL_WEB_INCLUDE}/stb)
foreach(header stb_image.h stb_image_write.h)
  file(CREATE_LINK /usr/include/stb/${header} ${TUVREL_WEB_INCLUDE}/stb/${header} SYMBOLIC)
endforeach()
set(TUVREL_WEB_STB_INCLUDE_DIR ${TUVREL_WEB_INCLUDE}/stb)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${TUVREL_WEB_INCLUDE})
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TUVREL_WEB_INCLUDE})

# In the browser the files live in its memory file system at these paths.
set(TUVREL_ASSET_DIR "/assets")
set(TUVREL_GENERATED_ASSET_DIR "/assets-generated")
add_library(tuvrel_asset_dirs INTERFACE)
target_compile_definitions(tuvrel_asset_dirs INTERFACE
                           TUVREL_ASSET_DIR="${TUVREL_ASSET_DIR}"
                           TUVREL_GENERATED_ASSET_DIR="${TUVREL_GENERATED_ASSET_DIR}")

find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(web)
