# Installs BUILD into the scratch folder PREFIX and checks that the result is whole and holds nothing else.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${PREFIX}/bin/brelo --version
    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT answer STREQUAL "Brelo ${VERSION}")
    message(SEND_ERROR "--version answers \"${answer}\"")
endif()

foreach(file
        epub_cover/tempbookicon.png
        iosreader/foliate-js/LICENSE
        iosreader/indexBrelo04.html
        iosreader/iosreaderStart.html
        iosreader/swvb_start.html
        mainreader/foliate-js/LICENSE
        mainreader/mainreaderjsStart.html
        mainreader/simpleviewer.html
        sparereader/dummy.html
        sparereader/i/foliate-js/LICENSE
        sparereader/i/index.html)
    if(NOT EXISTS ${PREFIX}/share/brelo/data/${file})
        message(SEND_ERROR "data/${file} is not installed")
    endif()
endforeach()

file(GLOB_RECURSE others RELATIVE ${PREFIX} ${PREFIX}/*)
list(FILTER others EXCLUDE REGEX "^share/brelo/data/")
if(NOT others STREQUAL "bin/brelo;share/applications/brelo.desktop;share/icons/hicolor/scalable/apps/brelo.svg")
    message(SEND_ERROR "Installed beside the data: ${others}")
endif()

file(REMOVE_RECURSE ${PREFIX})
