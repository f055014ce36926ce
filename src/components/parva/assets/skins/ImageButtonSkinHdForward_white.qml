import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Forward_up"
    designHeight: 60
}
