import Brelo

LoginButtonSkin {
    provider: "create"
    lettering: "Sign up"
}
