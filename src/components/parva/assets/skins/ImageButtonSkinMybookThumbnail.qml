import Brelo

// The tap area over a tile. It draws nothing, so the cover and the titles beneath it show.
ButtonSkin {
}
