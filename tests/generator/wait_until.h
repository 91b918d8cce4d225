#pragma once

#include <chrono>
#include <thread>

namespace zandvonk::test_support {

// Waits for pred with a generous limit: the ring and the generator thread do
// not depend on speed, only on getting there.
template <typename Pred>
bool WaitUntil(Pred pred) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zandvonk::test_support
