// Image lists loaded from BMP files: sizes, the transparent colour, and unreadable files.

#include "platform/ui/NImageList.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class ImageList : public testing::Test {
protected:
    // A square BMP of the size, silver with a red centre.
    std::string WriteBmp(const char* name, int size) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(QColor(192, 192, 192));
        // The red square runs from a quarter to three quarters of the side, pixels 4 to 11 for
        // size 16. Pixel (0, 0) stays silver and the middle is red, the two places the size test
        // samples.
        for (int y = size / 4; y < 3 * size / 4; ++y) {
            for (int x = size / 4; x < 3 * size / 4; ++x) image.setPixelColor(x, y, Qt::red);
        }
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path.toStdString();
    }
    // Removes the folder and the pictures in it when the fixture is destroyed, so each test starts
    // with an empty one.
    QTemporaryDir dir_;
};

TEST_F(ImageList, IndexesFollowTheOrderOfLoadingAndFailuresAddNothing) {
    NImageList small(16);
    const std::string a = WriteBmp("mrv_file_xnew_s.bmp", 16);
    const std::string b = WriteBmp("mrv_file_open_s.bmp", 16);
    QFile text(dir_.filePath("not_a_picture_s.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The text begins with the BMP signature "BM" but no valid header follows, so the file opens
    // and must fail in decoding.
    text.write("BM not really");
    text.close();

    EXPECT_EQ(small.AddFromFile(a, std::nullopt), 0);
    EXPECT_EQ(small.AddFromFile(dir_.filePath("missing_s.bmp").toStdString(), std::nullopt), -1);
    EXPECT_EQ(small.AddFromFile(text.fileName().toStdString(), std::nullopt), -1);
    // The two failed loads in between used up no index, so the second good picture gets 1.
    EXPECT_EQ(small.AddFromFile(b, std::nullopt), 1);
    EXPECT_EQ(small.Count(), 2);
    // Indexes outside the list, here one past the end and one below the start, give null pictures.
    EXPECT_TRUE(small.Pixmap(2).isNull());
    EXPECT_TRUE(small.Icon(-1).isNull());
}

TEST_F(ImageList, PicturesTakeTheListsSizeAndSilverBecomesTransparent) {
    struct Case {
        int listSize;
        int fileSize;
        bool masked;
    };
    // The last two cases make the list scale the picture, once up from 16 to 32 and once down from
    // 32 to 16, the latter with the mask.
    const Case cases[] = {{16, 16, true}, {32, 32, false}, {32, 16, false}, {16, 32, true}};
    for (const auto& c : cases) {
        NImageList list(c.listSize);
        const std::string path = WriteBmp("icon.bmp", c.fileSize);
        std::optional<NColourRef> transparent;
        // 192 is 0xC0, so this is the silver WriteBmp fills with; its three components are equal,
        // so their order does not matter.
        if (c.masked) transparent = 0xC0C0C0;
        ASSERT_EQ(list.AddFromFile(path, transparent), 0);
        const QImage image = list.Pixmap(0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(c.listSize, c.listSize));
        const int mid = c.listSize / 2;
        EXPECT_EQ(qAlpha(image.pixel(mid, mid)), 255);
        EXPECT_EQ(qRed(image.pixel(mid, mid)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), c.masked ? 0 : 255) << c.listSize << " from " << c.fileSize;
    }
}

}  // namespace
