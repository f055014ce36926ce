import Brelo

LoginButtonSkin {
    provider: "brelo"
}
