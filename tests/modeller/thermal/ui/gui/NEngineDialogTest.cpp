// The engine-hosting dialog over the shipped two-zone building without its gas materials:
// each opening initialises a container of its own from the building window's model, which
// reports the missing gas class, and Button1 sets its text rather than adding to it.

#include "modeller/thermal/ui/NEngineDialog.h"

#include "NUiTestSupport.h"
#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "modeller/thermal/NEngineSettings.h"
#include "modeller/shell/NAppDirectory.h"
#include "modeller/thermal/ui/NEngineDialogRunner.h"
#include "modeller/windows/FBuilding.h"
#include "modeller/windows/NBuildingRules.h"

#include <QApplication>

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

bool Reports(const NThermalEngine& engine, const std::string& part) {
    const NMessageList& errors = engine.GetErrors();
    for (int i = 0; i < errors.GetCount(); ++i)
        if (std::string(errors.GetAt(i)->line.GetText()).find(part) != std::string::npos) return true;
    return false;
}

class EngineDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        NVLibData::SetEdition(NVLibEdition::Modeller);
        model = std::make_unique<NBRepData>();
        NString error;
        ASSERT_EQ(model->ReadDataFromFile(NString(EXAMPLE_DVX), error), 0) << error.GetText();
        int removed = 0;
        for (NEntityRef gas; !model->ExecuteGetOrder(gas, NString("CLS"), NString("GAS")).IsEmpty();
             ++removed)
            model->RemoveEntity(gas.GetEntity());
        ASSERT_GT(removed, 0);
    }
    void TearDown() override {
        model.reset();
        NVLibData::SetEdition(NVLibEdition::Converter);
    }

    std::unique_ptr<NBRepData> model;
};

TEST_F(EngineDialogTest, EachOpeningHostsItsOwnContainerInitialisedFromTheModel) {
    for (int opening = 0; opening < 2; ++opening) {
        auto dialog = std::make_unique<NEngineDialog>(*model);
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            const NThermalEngine& engine = dialog->GetEngine();
            EXPECT_EQ(CurrentEngine, &engine);
            EXPECT_EQ(engine.GetModel(), model.get());
            // One report and one count: nothing is left from the previous container.
            EXPECT_EQ(engine.GetErrors().GetCount(), 1);
            EXPECT_EQ(engine.GetErrorCount(), 1);
            EXPECT_TRUE(Reports(engine, "classe de gaz (GAS)"));

            for (int press = 0; press < 2; ++press) dialog->SendCommand(NEngineDialog::kButton1Id);
            EXPECT_EQ(dialog->GetEditText(), "eee");
            // Start, Stop and Close have no handler.
            for (int id : {NEngineDialog::kStartId, NEngineDialog::kStopId, NEngineDialog::kCloseId})
                dialog->SendCommand(id);
            EXPECT_TRUE(dialog->IsRunningModal());
            EXPECT_EQ(dialog->GetEditText(), "eee");
            if (opening == 0) {
                EXPECT_TRUE(uitest::SaveScreenshot(*dialog, "engine_dialog"));
            }
            dialog->SendCommand(opening == 0 ? platform::ui::kModalOk : platform::ui::kModalCancel);
        });
        EXPECT_EQ(dialog->RunModal(), opening == 0 ? platform::ui::kModalOk : platform::ui::kModalCancel);
        dialog.reset();
        // The container went with its dialog and left no current engine behind.
        EXPECT_EQ(CurrentEngine, nullptr);
    }
}

}  // namespace

// The building window's command 102 runs the dialog over that window's model and destroys it.
TEST_F(EngineDialogTest, TheBuildingWindowsCommandOpensTheDialogOverItsModel) {
    InstallEngineDialogCommand();
    SetAppDirectory(NString(MERVAN_RUN_DIR));
    FBuilding window(nullptr, NString(), platform::ui::NPoint{0, 0});
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const NBRepData* hosted = nullptr;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&hosted, timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<NEngineDialog*>(widget);
            if (!dialog || !dialog->IsRunningModal()) continue;
            timer->stop();
            timer->deleteLater();
            hosted = dialog->GetEngine().GetModel();
            dialog->SendCommand(platform::ui::kModalOk);
            return;
        }
    });
    timer->start(20);
    window.SendCommand(kBuildingEngineDialog);
    EXPECT_EQ(hosted, &window.GetModel());
    EXPECT_EQ(CurrentEngine, nullptr);
    FBuilding::SetEngineDialogRunner({});
    SetAppDirectory(NString());
}
