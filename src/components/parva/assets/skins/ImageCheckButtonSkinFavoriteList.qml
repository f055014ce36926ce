import Brelo

ImageCheckButtonSkinMybookThumbnail {
}
