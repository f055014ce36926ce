import Brelo

PictureLabelSkin {
    picture: "badgeInfo_detail.png"
    showsLabel: false
}
