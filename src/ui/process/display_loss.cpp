#include "ui/process/display_loss.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <cassert>

namespace zandvonk {

namespace {

// The one watcher, for the handler: a message handler is a plain function
// and can reach nothing else.
DisplayLoss* watcher = nullptr;

// Both of the platform's words for it: its own check of the connection
// ("... (error 1). Did the X11 server die?"), and Xlib's I/O error handler
// ("...: I/O error (code 1)"), which ends the process too.
bool TellsOfLoss(QtMsgType type, const QString& text) {
    return type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke"));
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> onLost) : onLost_(std::move(onLost)) {
    assert(watcher == nullptr);
    watcher = this;
    earlier_ = qInstallMessageHandler(&DisplayLoss::Handle);
}

DisplayLoss::~DisplayLoss() {
    qInstallMessageHandler(earlier_);
    watcher = nullptr;
}

void DisplayLoss::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    DisplayLoss* self = watcher;
    if (self == nullptr) {
        return;
    }
    if (self->earlier_ != nullptr) {
        self->earlier_(type, context, text);
    }
    // Only the user-interface thread may touch the window; the platform
    // tells of the loss there.
    const QCoreApplication* application = QCoreApplication::instance();
    if (self->told_ || !TellsOfLoss(type, text) || application == nullptr ||
        QThread::currentThread() != application->thread()) {
        return;
    }
    self->told_ = true;
    self->onLost_();
}

}  // namespace zandvonk
