#include "components/parva/account/LoginButtonFace.h"
#include "look/Stage.h"

#include <QDir>
#include <QFileInfo>

// A skin or a picture that does not load warns, and a warning fails the test.
TEST(GalleryTest, EverySkinDrawsInEveryStateOnEveryDevice)
{
    LoginButtonFace frame1(nullptr, "frame1");
    LoginButtonFace frame2(nullptr, "frame2");
    frame2.setFrame(2);
    for (const auto &[name, metrics] :
         {std::pair{"desktop", Device::desktop}, {"tablet", Device::tablet}, {"phone", Device::phone}}) {
        Stage stage(metrics, {1420, 2000});
        for (LoginButtonFace *face : {&frame1, &frame2}) {
            face->setButtonHeight(50);
            face->setButtonWidth(148.5);
            stage.expose(*face);
        }
        stage.show(QUrl::fromLocalFile(QFileInfo(__FILE__).dir().filePath("Gallery.qml")));
        EXPECT_FALSE(stage.frame().isNull());
        stage.screenshot(QString("gallery-") + name);
    }
}
