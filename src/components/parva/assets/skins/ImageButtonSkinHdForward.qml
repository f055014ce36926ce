import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Forward_up2"
    designHeight: 47
}
