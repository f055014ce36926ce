import Brelo

LoginButtonSkin {
    provider: "google"
}
