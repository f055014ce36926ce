import Brelo

PictureLabelSkin {
    picture: "list_icon_downloadBtn.png"
    fillColor: Theme.paleBlue
    labelColor: Theme.deepBlue
}
