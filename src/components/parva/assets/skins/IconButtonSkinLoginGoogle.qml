import Brelo

LoginButtonSkin {
    provider: "google"
    lettering: "Google"
}
