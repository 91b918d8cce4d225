#pragma once

#include <QtGlobal>
#include <functional>

namespace zandvonk {

// Qt's X11 platform ends the process once its connection to the X server
// breaks (the server gone, or the link to it): it says so in a warning and
// calls exit() from inside the event loop, so no window closes and no
// caller gets control back. That warning is the program's last moment;
// onLost runs then, once, on the user-interface thread, just before the end.
//
// The warning goes on to the message handler that was there before. One at
// a time in a process, as Qt has one message handler.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> onLost);
    // The message handler that was there before comes back.
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::function<void()> onLost_;
    bool told_ = false;
    QtMessageHandler earlier_ = nullptr;
};

}  // namespace zandvonk
