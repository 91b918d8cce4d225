#pragma once

#include <signal.h>

#include <array>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zandvonk {

// SIGTERM, SIGHUP and SIGINT as requests to quit, answered on the event loop
// of the user-interface thread: the handler itself only writes the signal's
// number into a pipe (which is safe in a signal handler, on whatever thread
// the signal lands), and a socket notifier reads the pipe.
//
// From construction on these signals no longer end the process; they wait
// in the pipe until Listen. One at a time in a process.
class QuitSignals {
public:
    QuitSignals();
    // The handlers that were there before come back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // From now on onSignal runs on the event loop after signals arrive, once
    // for those that came together, and once for any that came before.
    void Listen(std::function<void()> onSignal);

private:
    void Drain();

    int readEnd_ = -1;
    std::array<struct sigaction, 3> earlier_{};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
};

}  // namespace zandvonk
