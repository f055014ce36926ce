import Brelo

LoginButtonSkin {
    provider: "create"
}
