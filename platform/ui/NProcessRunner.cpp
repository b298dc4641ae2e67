// Process runner over QProcess, driven by the GUI thread's event loop.

#include "platform/ui/NProcessRunner.h"

#include "platform/ui/NUiText.h"

#include <QProcess>
#include <QStringList>

namespace platform::ui {

NProcessRunner::NProcessRunner() = default;

NProcessRunner::~NProcessRunner() {
    if (!process_) return;
    process_->disconnect();
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

bool NProcessRunner::Start(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, NWindowHandle window, unsigned message) {
    if (IsRunning()) return false;
    if (process_) process_->disconnect();
    process_ = std::make_unique<QProcess>();
    window_ = window;
    message_ = message;
    output_.clear();
    QStringList args;
    for (const std::string& a : arguments) args << ToQString(a);
    process_->setProgram(ToQString(program));
    process_->setArguments(args);
    process_->setWorkingDirectory(ToQString(workingFolder));
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QProcess* p = process_.get();
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [this, p] {
        const QByteArray bytes = p->readAllStandardOutput();
        output_.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    });
    QObject::connect(p, &QProcess::finished, p, [this, p](int exitCode, QProcess::ExitStatus status) {
        const QByteArray bytes = p->readAllStandardOutput();
        output_.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        Report(status == QProcess::NormalExit ? exitCode : -1,
               status == QProcess::NormalExit ? kProcessExited : kProcessCrashed);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Report(-1, kProcessFailedToStart);
    });
    process_->start();
    return true;
}

bool NProcessRunner::IsRunning() const {
    return process_ && process_->state() != QProcess::NotRunning;
}

std::string NProcessRunner::Output() const {
    return output_;
}

void NProcessRunner::Report(int exitCode, NProcessEnd end) {
    PostWindowMessage(window_, message_, static_cast<NWParam>(static_cast<intptr_t>(exitCode)), end);
}

}  // namespace platform::ui
