import Brelo

LoginButtonSkin {
    provider: "facebook"
}
