# What every target of the project shares.

if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
else()
    add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
endif()

set(BRELO_COMMON_HEADERS
    <QDateTime> <QDir> <QFile> <QJsonArray> <QJsonDocument> <QJsonObject> <QLoggingCategory> <QObject>
    <QPointer> <QRegularExpression> <QUrl> <QVariant> <chrono> <functional> <memory> <optional>)

# brelo_glob(<variable> <pattern>...): the files below this folder that match, relative to it.
function(brelo_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# brelo_library(<target> <source>...): a static library whose headers are included by their path from src/.
function(brelo_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} PRIVATE ${BRELO_COMMON_HEADERS})
endfunction()
