import QtQuick

// The plain debug output, which QT_LOGGING_RULES="Brelo.debug=true" switches on.
LoggingCategory {
    id: category

    // The category can be written to only once it is complete.
    property bool ready: false

    function write(words: list<var>) {
        if (ready)
            console.debug(category, words.join(" "));
    }

    name: "Brelo"
    defaultLogLevel: LoggingCategory.Warning
    Component.onCompleted: ready = true
}
