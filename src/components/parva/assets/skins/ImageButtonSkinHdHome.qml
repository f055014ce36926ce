import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Home_up"
    designHeight: 60
}
