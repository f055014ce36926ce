import Brelo

LoginButtonSkin {
    provider: "facebook"
    lettering: "Facebook"
}
