# The PNG files of the project are rendered from SVG sources.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# brelo_render(<svg> <png> <zoom>): the rule that makes one of them; both paths are absolute.
# The background is white and all but clear: Qt mixes the colour of clear pixels into the edges of a PNG file that
# it scales down, and black would leave a dark fringe.
function(brelo_render svg png zoom)
    cmake_path(GET png PARENT_PATH folder)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --zoom ${zoom} --background-color "rgba(255,255,255,0.004)"
            --output ${png} ${svg}
        DEPENDS ${svg}
        VERBATIM)
endfunction()

# brelo_pictures(<target> <folder>): compiles a folder's pictures in under /Brelo/<folder>. Its SVG files go in as
# they are. One under bitmaps/ becomes a PNG file at three times its size, and one under densities/ becomes
# <name>_160.png, <name>_240.png and <name>_320.png.
function(brelo_pictures target folder)
    set(from ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(to ${CMAKE_CURRENT_BINARY_DIR}/${folder})
    file(GLOB vectors CONFIGURE_DEPENDS ${from}/*.svg)
    file(GLOB_RECURSE bitmaps CONFIGURE_DEPENDS RELATIVE ${from}/bitmaps ${from}/bitmaps/*.svg)
    file(GLOB by_density CONFIGURE_DEPENDS RELATIVE ${from}/densities ${from}/densities/*.svg)
    list(TRANSFORM bitmaps REPLACE "\\.svg$" "")
    list(TRANSFORM by_density REPLACE "\\.svg$" "")

    set(rendered)
    foreach(name IN LISTS bitmaps)
        brelo_render(${from}/bitmaps/${name}.svg ${to}/${name}.png 3)
        list(APPEND rendered ${to}/${name}.png)
    endforeach()
    set(densities 160 240 320)
    set(zooms 1 1.5 2)
    foreach(name IN LISTS by_density)
        foreach(density zoom IN ZIP_LISTS densities zooms)
            brelo_render(${from}/densities/${name}.svg ${to}/${name}_${density}.png ${zoom})
            list(APPEND rendered ${to}/${name}_${density}.png)
        endforeach()
    endforeach()

    qt_add_resources(${target} vector_pictures PREFIX /Brelo/${folder} BASE ${from} FILES ${vectors})
    qt_add_resources(${target} bitmap_pictures PREFIX /Brelo/${folder} BASE ${to} FILES ${rendered})
endfunction()
