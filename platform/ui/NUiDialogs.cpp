// Message boxes, file dialogs and the wait cursor over Qt's.

#include "platform/ui/NUiDialogs.h"

#include "platform/ui/NUiText.h"
#include "platform/ui/NWindow.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform::ui {

namespace {

QMessageBox::Icon ToQtIcon(NMessageIcon icon) {
    switch (icon) {
        case NMessageIcon::Warning:
            return QMessageBox::Warning;
        case NMessageIcon::Information:
            return QMessageBox::Information;
        case NMessageIcon::Stop:
        case NMessageIcon::Error:
            break;
    }
    return QMessageBox::Critical;
}

// Qt reads a filter's patterns from the parentheses at its end.
QString ToQtFilterEntry(const std::string& label, const std::string& patterns) {
    QString entry = ToQString(label).trimmed();
    if (!entry.endsWith(QLatin1Char(')'))) {
        entry += QStringLiteral(" (") + ToQString(patterns) + QLatin1Char(')');
    }
    return entry;
}

}  // namespace

void ShowMessageBox(NWindow* owner, std::string_view text, NMessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), QApplication::applicationName(), ToQString(text), QMessageBox::Ok, owner);
    box.exec();
}

bool AskYesNo(NWindow* owner, std::string_view text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < filter.size()) {
        const size_t bar = filter.find('|', start);
        const size_t end = bar == std::string_view::npos ? filter.size() : bar;
        parts.emplace_back(filter.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break;
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

std::optional<std::string> ChooseFileName(NWindow* owner, bool open, std::string_view filter,
                                          std::string_view initialPath, std::string_view defaultExtension) {
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& [label, patterns] : ParseFileFilter(filter)) filters << ToQtFilterEntry(label, patterns);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(defaultExtension));
    if (!initialPath.empty()) {
        const QFileInfo info(ToQString(initialPath));
        if (info.isDir()) {
            dialog.setDirectory(info.absoluteFilePath());
        } else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQString(dialog.selectedFiles().front());
}

NWaitCursor::NWaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

NWaitCursor::~NWaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace platform::ui
