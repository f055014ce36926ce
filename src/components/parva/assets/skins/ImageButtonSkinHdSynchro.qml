import Brelo

// Its blue vanishes in a header and carries the white picture anywhere else.
PictureLabelSkin {
    picture: "sync_w.png"
    fillColor: Theme.deepBlue
}
