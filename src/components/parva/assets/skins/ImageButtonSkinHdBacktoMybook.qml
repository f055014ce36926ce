import Brelo

HeaderIconSkin {
    icon: "icon_Hd_backtoMyBook_up"
}
