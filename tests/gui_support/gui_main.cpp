// The GUI tests' entry point: one application object for the whole run; listing the tests
// needs no display.

#include "platform/ui/NGuiApplication.h"

#include "NUiTestSupport.h"

#include <gtest/gtest.h>

namespace {
platform::ui::NGuiApplication* g_app = nullptr;
}

platform::ui::NGuiApplication& uitest::App() {
    return *g_app;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    platform::ui::NGuiApplication app(argc, argv, "Mervan");
    g_app = &app;
    return RUN_ALL_TESTS();
}
