import Brelo

PictureLabelSkin {
    picture: "list_icon_readBtn.png"
    fillColor: Theme.paleBlue
    labelColor: Theme.deepBlue
}
