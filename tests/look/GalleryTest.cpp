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
        SCOPED_TRACE(name);
        Stage stage(metrics, {1920, 2560});
        for (LoginButtonFace *face : {&frame1, &frame2}) {
            face->setButtonHeight(50);
            face->setButtonWidth(148.5);
            stage.expose(*face);
        }
        stage.show(QUrl::fromLocalFile(QFileInfo(__FILE__).dir().filePath("Gallery.qml")));
        // The screenshot shows the whole sheet.
        QQuickItem *sheet = stage.item("sheet");
        EXPECT_LE(sheet->childrenRect().bottom(), sheet->height());
        stage.screenshot(QString("gallery-") + name);
    }
}
