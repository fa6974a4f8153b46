# The browser platform, tuvrel_web: the desktop's OpenGL renderer built for
# WebGL2 from where it stands, with the browser's devices and services.
set(TUVREL_SHARED_RENDERER_SOURCES
    cardboard.cpp emulated_sensors.cpp fonts.cpp gl_framebuffer.cpp gl_instances.cpp
    gl_mesh_cache.cpp gl_mesh_programs.cpp gl_overlay_batch.cpp gl_picture_pages.cpp gl_program.cpp
    gl_renderer.cpp gl_shaders.cpp gl_textures.cpp particle_sprites.cpp particles.cpp
    picture_file.cpp pixel_region.cpp render_scale.cpp stone_pattern.cpp
    scene_draw_list.cpp ui_draw_list.cpp view_batches.cpp)
list(TRANSFORM TUVREL_SHARED_RENDERER_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/desktop/)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
add_library(tuvrel_web STATIC ${WEB_SOURCES} ${TUVREL_SHARED_RENDERER_SOURCES})
target_link_libraries(tuvrel_web PUBLIC tuvrel_engine)
target_include_directories(tuvrel_web SYSTEM PRIVATE ${TUVREL_WEB_STB_INCLUDE_DIR})
