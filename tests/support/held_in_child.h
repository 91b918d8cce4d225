#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zandvonk::test_support {

// Something held by another process, as another game or another user would
// hold it: take runs in a child made at construction and, holding it (a
// lock), calls hold with whether it does; hold returns at Release or
// destruction, and take lets go. Made before any thread of the test, so the
// child is a plain copy.
class HeldInChild {
public:
    using Hold = std::function<void(bool holding)>;

    explicit HeldInChild(const std::function<void(const Hold& hold)>& take) {
        int held[2];
        if (::pipe(held) != 0 || ::pipe(release_) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(held[0]);
            ::close(release_[1]);
            take([&](bool holding) {
                const char answer = holding ? 'h' : 'n';
                [[maybe_unused]] const ssize_t n = ::write(held[1], &answer, 1);
                char byte;
                [[maybe_unused]] const ssize_t m = ::read(release_[0], &byte, 1);
            });
            ::_exit(0);
        }
        ::close(held[1]);
        ::close(release_[0]);
        char answer = 0;
        holding_ = ::read(held[0], &answer, 1) == 1 && answer == 'h';
        ::close(held[0]);
    }
    ~HeldInChild() { Release(); }
    HeldInChild(const HeldInChild&) = delete;
    HeldInChild& operator=(const HeldInChild&) = delete;

    bool Holding() const { return holding_; }
    // The child lets go and ends; waits for it.
    void Release() {
        if (pid_ > 0) {
            ::close(release_[1]);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holding_ = false;
};

}  // namespace zandvonk::test_support
