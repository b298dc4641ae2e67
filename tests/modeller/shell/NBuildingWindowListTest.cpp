// The main window's list of building windows: the cascade, the exact search by path and
// removal that keeps the order, also past the list's block size.
#include "modeller/shell/NBuildingWindowList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Feeds the list small windows that carry a path and a modified flag and no real handle. The tests
// own the windows and hand the list plain pointers, so a window is told apart by its address even
// where paths are equal. Append returns the new window's index, which is the count of windows
// listed before it.
class NFakeBuildingWindow : public NOpenBuildingWindow {
public:
    explicit NFakeBuildingWindow(const char* path, bool modified = false) : m_path(path), m_modified(modified) {}
    platform::ui::NWindowHandle GetHandle() const override { return 0; }
    const NString& GetFilePath() const override { return m_path; }
    bool IsModelModified() const override { return m_modified; }

private:
    NString m_path;
    bool m_modified;
};

TEST(NBuildingWindowList, CascadesByTwentyPixelsPerWindowOpenedBefore) {
    // 20 x (n + 1) in both directions: the first window, n = 0, is already shifted by 20.
    const platform::ui::NPoint expected[] = {{20, 20}, {40, 40}, {60, 60}};
    for (int n = 0; n < 3; ++n) EXPECT_EQ(NBuildingWindowList::CascadeOffset(n), expected[n]) << n;
    NBuildingWindowList list;
    NFakeBuildingWindow a("a.dvx"), b("b.dvx");
    EXPECT_EQ(list.Append(&a), 0);
    EXPECT_EQ(list.Append(&b), 1);
}

TEST(NBuildingWindowList, FindsTheFirstWindowOfExactlyThatPath) {
    NBuildingWindowList list;
    NFakeBuildingWindow newOne(""), house("/data/House.dvx"), again("/data/House.dvx");
    list.Append(&newOne);
    list.Append(&house);
    // Same path as house and later in the list, so finding house proves that the search takes the
    // first.
    list.Append(&again);
    EXPECT_EQ(list.FindByPath(NString("/data/House.dvx")), &house);
    EXPECT_EQ(list.FindByPath(NString("/data/house.dvx")), nullptr);
    EXPECT_EQ(list.FindByPath(NString("/data/House.dv")), nullptr);
    EXPECT_EQ(list.FindByPath(NString("/data/House.dvx ")), nullptr);
}

TEST(NBuildingWindowList, RemovalKeepsTheOrderAndReportsAWindowNotListed) {
    std::vector<std::unique_ptr<NFakeBuildingWindow>> windows;
    NBuildingWindowList list;
    for (int i = 0; i < 102; ++i) {
        windows.push_back(std::make_unique<NFakeBuildingWindow>(""));
        list.Append(windows.back().get());
    }
    EXPECT_TRUE(list.Remove(windows[50].get()));
    EXPECT_TRUE(list.Remove(windows[0].get()));
    EXPECT_FALSE(list.Remove(windows[0].get()));
    ASSERT_EQ(list.GetCount(), 100);
    for (int i = 0; i < 100; ++i) {
        // Windows 0 and 50 are gone: places 0 to 48 hold 1 to 49, places 49 to 99 hold 51 to 101.
        const int original = i < 49 ? i + 1 : i + 2;
        EXPECT_EQ(list.GetAt(i), windows[static_cast<size_t>(original)].get()) << i;
    }
    NFakeBuildingWindow modified("m.dvx", true);
    EXPECT_FALSE(list.AnyModified());
    list.Append(&modified);
    EXPECT_TRUE(list.AnyModified());
}

}  // namespace
