// What the data dialogs' tests share: the modeller's edition and application folder, the
// message set, the shipped two-zone building and a host window, and a modal run that
// acts once the dialog is up.
#pragma once

#include "NUiTestSupport.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/shell/NAppMessages.h"
#include "modeller/shell/NSharedGdi.h"
#include "platform/ui/NWindow.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class DataDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        m_previous = GetAppDirectory();
        SetAppDirectory(NString(SHIPPED_DATA_DIR));
        RegisterIconListsFrom(NString(SHIPPED_DATA_DIR "/Bitmaps"));
        int error = 0;
        NString text;
        ASSERT_EQ(messages.Load(error, text), 0);
        ASSERT_EQ(messages.ReadMessageFile(0, GetMessageFilePath(), GetIndexFilePath(), error, text), 0);
        model = std::make_unique<NBRepData>();
        ASSERT_EQ(model->ReadDataFromFile(NString(TEST_DATA_DIR "/../../model/two_zones.dvx"), text), 0)
            << text.GetText();
        host = std::make_unique<platform::ui::NWindow>();
        host->SetClientSize(900, 700);
        ASSERT_TRUE(uitest::ShowAndWait(*host));
    }
    void TearDown() override {
        host.reset();
        model.reset();
        ReleaseSharedIcons();
        SetAppDirectory(m_previous);
        NVLibData::SetEdition(NVLibEdition::Converter);
    }
    NOTypData* Object(const char* name) {
        return dynamic_cast<NOTypData*>(model->GetEntityByName(1, NString(name), 1).GetEntity());
    }
    // Runs the dialog modally with the message set; `act` runs once it is up and ends it.
    template <class Dialog>
    int RunModalWith(Dialog& dialog, const std::function<void(Dialog&)>& act) {
        dialog.SetMessages(&messages);
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            act(dialog);
        });
        return dialog.RunModal();
    }

    NString m_previous;
    NAppMessages messages;
    std::unique_ptr<NBRepData> model;
    std::unique_ptr<platform::ui::NWindow> host;
};
