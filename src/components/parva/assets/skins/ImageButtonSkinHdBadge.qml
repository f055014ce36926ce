import Brelo

PictureLabelSkin {
    picture: "header_icon_badge.png"
}
