#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace zandvonk {

// How often a new game without guessing lets the window handle its events
// while it searches mines. A placement with its check usually takes a few
// microseconds, but a hard position can take far longer, so the events go by
// the clock: a fixed number of placements between them would either hand
// most of the time to the event handling or leave the window standing still.
inline constexpr std::chrono::milliseconds SearchEventInterval{20};

// Tells a long computation on the window's thread when to let the window
// handle its events: each time SearchEventInterval has passed since the
// last time (or the start).
class EventPacer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit EventPacer(Clock clock) : clock_(std::move(clock)), last_(clock_()) {}

    // Reads the clock; true, starting the next interval, when this one is over.
    bool Due() {
        const std::chrono::steady_clock::time_point now = clock_();
        if (now - last_ < SearchEventInterval) {
            return false;
        }
        last_ = now;
        return true;
    }
    // The events were handled for another reason just now.
    void Restart() { last_ = clock_(); }

private:
    Clock clock_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace zandvonk
