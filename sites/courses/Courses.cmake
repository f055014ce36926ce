# Packs the sample courses, and compiles the archives and their pictures into brelo_sites.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZIP zip REQUIRED)

set(courses ${CMAKE_CURRENT_LIST_DIR})
set(packed ${CMAKE_CURRENT_BINARY_DIR}/courses)

add_executable(rhythm-clip ${courses}/rhythm/clip.cpp)
set_target_properties(rhythm-clip PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# sample_course(<contentID> [TESTS] [CLIP <program>]): TESTS adds the quiz script and the badge pictures, CLIP
# the sound that a program writes.
function(sample_course id)
    cmake_parse_arguments(PARSE_ARGV 1 arg TESTS CLIP "")
    set(source ${courses}/${id})
    set(book ${packed}/${id}/unpacked)
    set(outputs ${packed}/${id}/${id}.epub ${packed}/${id}/cover.png)
    set(extras)
    if(arg_TESTS)
        list(APPEND outputs ${packed}/${id}/badge.png)
        list(APPEND extras
            COMMAND ${RSVG_CONVERT} ${source}/badge.svg -o ${packed}/${id}/badge.png
            COMMAND ${RSVG_CONVERT} ${source}/badge.svg -s ${courses}/blank-badge.css -o OEBPS/Text/badge-blank.png
            COMMAND ${CMAKE_COMMAND} -E copy ${packed}/${id}/badge.png ${courses}/quiz.js OEBPS/Text)
    endif()
    if(arg_CLIP)
        list(APPEND extras COMMAND ${arg_CLIP} OEBPS/clip.wav)
    endif()

    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/* ${courses}/common/*)
    file(MAKE_DIRECTORY ${book})
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E rm -rf OEBPS ${outputs}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${courses}/common .
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${source}/OEBPS OEBPS
        COMMAND ${RSVG_CONVERT} ${source}/cover.svg -o ../cover.png
        COMMAND ${CMAKE_COMMAND} -E copy ../cover.png OEBPS
        ${extras}
        # An EPUB begins with its media type, uncompressed.
        COMMAND ${ZIP} -qX0 ../${id}.epub mimetype
        COMMAND ${ZIP} -qXrD ../${id}.epub META-INF OEBPS
        WORKING_DIRECTORY ${book}
        DEPENDS ${inputs} ${courses}/quiz.js ${courses}/blank-badge.css ${arg_CLIP}
        COMMENT "Packing the sample course ${id}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER course_${id} resource)
    qt_add_resources(brelo_sites ${resource} PREFIX /sites/courses BASE ${packed} FILES ${outputs})
endfunction()

sample_course(night-sky TESTS)
sample_course(nihongo-kisetsu TESTS)
sample_course(rhythm CLIP rhythm-clip)
