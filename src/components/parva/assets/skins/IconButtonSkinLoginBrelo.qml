import Brelo

LoginButtonSkin {
    provider: "brelo"
    lettering: "E-mail"
    letteringColor: Theme.onBlue
}
