import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Back_up"
    designHeight: 60
}
