// Opening the 3D viewer from a building window, a file or the main window.
#include "modeller/view/NViewerOpening.h"

#include "modeller/shell/NMainDialog.h"

#include <memory>

#include "base/NMessageList.h"
#include "model/NBRepData.h"
#include "modeller/view/B3DViewer.h"
#include "platform/ui/NUiDialogs.h"

using namespace platform::ui;

namespace {

constexpr const char* kRefusedPrefix = "Vue 3D impossible : ";

// An empty reason is allowed; the box then shows the prefix alone.
void Refuse(NWindow& parent, const NString& reason) {
    ShowMessageBox(&parent, (NString(kRefusedPrefix) + reason).GetText(), NMessageIcon::Stop);
}

}  // namespace

B3DViewer* OpenModelViewer(NWindow& parent, const NAppMessages* messages, const NBRepData& model,
                           const NString& name) {
    // The unique_ptr deletes the viewer if the model is refused. Once release() runs, ownership
    // passes to the caller.
    auto viewer = std::make_unique<B3DViewer>(&parent);
    viewer->SetMessages(messages);
    viewer->SetName(name);
    NMessageList report;
    if (viewer->FillFromModel(model, &report) != 0) {
        // A failure may come with an empty report, so the first item is tested before its line is
        // read.
        const NMessageItem* first = report.GetAt(0);
        Refuse(parent, first ? first->line : NString());
        return nullptr;
    }
    viewer->Create();
    return viewer.release();
}

B3DViewer* OpenFileViewer(NWindow& parent, const NAppMessages* messages, const NString& path, const NString& name) {
    // This model ends with the function, so nothing in the returned viewer may still point into
    // it.
    NBRepData model;
    NString error;
    if (model.ReadDataFromFile(path, error) != 0) {
        // The path stands in when the reader gives no error text.
        Refuse(parent, error.IsEmpty() ? path : error);
        return nullptr;
    }
    return OpenModelViewer(parent, messages, model, name);
}

int RunViewerModal(NWindow& owner, const NAppMessages* messages) {
    // The viewer has no parent, only an owner, and lives on the stack until RunModal returns.
    B3DViewer viewer(nullptr, &owner);
    viewer.SetMessages(messages);
    return viewer.RunModal();
}

void InstallViewerCommand() {
    // The lambda captures nothing, so it can stay installed without keeping any object alive. The
    // viewer's end code is dropped.
    NMainDialog::SetViewerRunner(
        [](NMainDialog& owner, const NAppMessages& messages) { RunViewerModal(owner, &messages); });
}
