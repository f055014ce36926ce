import Brelo

ImageButtonSkinMybookThumbnail {
}
