import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Close_up"
    designHeight: 50
}
