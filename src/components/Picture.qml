import QtQuick

// An image that is decoded at the size at which it is shown, so it is sharp at every size and density.
Image {
    id: picture

    // Not a binding: the implicit size follows sourceSize, and a side that is not given follows that.
    function resample() {
        const cropped = fillMode === Image.PreserveAspectCrop;
        const across = cropped || width !== implicitWidth ? width : 0;
        const down = cropped || height !== implicitHeight ? height : 0;
        // The toolkit allows for the density of vector pictures itself.
        const density = String(source).endsWith(".svg") ? 1 : Screen.devicePixelRatio;
        if (width > 0 && height > 0 && across + down > 0)
            sourceSize = Qt.size(Math.ceil(across * density), Math.ceil(down * density));
    }

    fillMode: Image.PreserveAspectFit
    onWidthChanged: settled.restart()
    onHeightChanged: settled.restart()
    Component.onCompleted: resample()

    Timer {
        id: settled
        interval: 0
        onTriggered: picture.resample()
    }
}
