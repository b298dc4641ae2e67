// Image lists from BMP files.

#include "platform/ui/NImageList.h"

#include "platform/ui/NUiColour.h"
#include "platform/ui/NUiText.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>

namespace platform::ui {

// Keeps pictures of size_ by size_ pixels in the order they were added. An index is a position in
// images_, and since nothing is removed it stays valid as the list grows.
NImageList::NImageList(int size) : size_(size) {}

int NImageList::AddFromFile(const std::string& path, std::optional<NColourRef> transparent) {
    QImageReader reader(ToQString(path), "bmp");
    QImage image = reader.read();
    if (image.isNull()) return -1;
    if (image.width() != size_ || image.height() != size_) {
        // Fast scaling picks existing pixels without blending them, so the transparent colour
        // still matches exactly when the mask is made from the scaled image.
        image = image.scaled(size_, size_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (transparent) {
        pixmap.setMask(
            QBitmap::fromImage(image.createMaskFromColor(ToQColor(*transparent).rgb(), Qt::MaskInColor)));
    }
    images_.push_back(pixmap);
    return Count() - 1;
}

int NImageList::AddBlank(NColourRef colour, std::optional<NColourRef> transparent) {
    QPixmap pixmap(size_, size_);
    pixmap.fill(transparent && *transparent == colour ? QColor(Qt::transparent) : ToQColor(colour));
    images_.push_back(pixmap);
    return Count() - 1;
}

QPixmap NImageList::Pixmap(int index) const {
    // An index out of range, such as the -1 of a failed AddFromFile, gives a null pixmap, and
    // through Icon an icon without a picture.
    if (index < 0 || index >= Count()) return QPixmap();
    return images_[static_cast<size_t>(index)];
}

QIcon NImageList::Icon(int index) const {
    return QIcon(Pixmap(index));
}

}  // namespace platform::ui
