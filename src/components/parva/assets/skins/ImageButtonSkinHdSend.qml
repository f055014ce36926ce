import Brelo

HeaderIconSkin {
    icon: "icon_Hd_Send_up"
}
