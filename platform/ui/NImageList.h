// A list of square icons of one size (16 or 32 pixels), loaded from BMP files and found by
// index; menus and toolbars show them.
#pragma once

#include "platform/ui/NUiTypes.h"

#include <QIcon>
#include <QPixmap>

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class NImageList {
public:
    explicit NImageList(int size);

    int Size() const { return size_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Appends the file's picture, scaled to the list's size when it has another one; pixels
    // of the transparent colour, when one is given, become see-through. Returns the new index,
    // or -1 with nothing added when the file cannot be read as a picture.
    int AddFromFile(const std::string& path, std::optional<NColourRef> transparent);
    // Appends a picture of one colour (see-through when it is the transparent colour), for an
    // icon whose files are all missing, so that later icons keep their indexes.
    int AddBlank(NColourRef colour, std::optional<NColourRef> transparent);

    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    int size_;
    std::vector<QPixmap> images_;
};

}  // namespace platform::ui
