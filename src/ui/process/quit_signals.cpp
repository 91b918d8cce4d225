#include "ui/process/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cassert>
#include <cerrno>

namespace zandvonk {

namespace {

constexpr std::array<int, 3> QuitSignalNumbers = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler; a signal handler can reach nothing
// else.
volatile sig_atomic_t writeEnd = -1;

void WriteSignalNumber(int number) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request; the byte is not needed then.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals() {
    assert(writeEnd == -1);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their default action
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on where the C library can restart them.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < QuitSignalNumbers.size(); ++i) {
        ::sigaction(QuitSignalNumbers[i], &action, &earlier_[i]);
    }
}

QuitSignals::~QuitSignals() {
    if (readEnd_ < 0) {
        return;
    }
    for (std::size_t i = 0; i < QuitSignalNumbers.size(); ++i) {
        ::sigaction(QuitSignalNumbers[i], &earlier_[i], nullptr);
    }
    notifier_.reset();
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void QuitSignals::Listen(std::function<void()> onSignal) {
    if (readEnd_ < 0) {
        return;
    }
    onSignal_ = std::move(onSignal);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
}

void QuitSignals::Drain() {
    unsigned char bytes[64];
    while (::read(readEnd_, bytes, sizeof bytes) > 0) {
    }
    onSignal_();
}

}  // namespace zandvonk
