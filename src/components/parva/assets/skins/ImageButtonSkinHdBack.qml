import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Back_up2"
    designHeight: 47
}
