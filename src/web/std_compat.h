#pragma once

// The C++20 library pieces an older standard library may still lack, given
// to every source of such a build through the compiler's -include, so the
// sources themselves stay as they are. Each is defined only where the
// library's own feature-test macro says it is missing.
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif

#if !defined(__cpp_lib_jthread)
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace std {

// Only what this program uses: a shared stop flag, asked for and read, and a
// thread that asks for it and joins when it goes.
class stop_token {
public:
    stop_token() noexcept = default;
    explicit stop_token(shared_ptr<atomic<bool>> state) noexcept : state_(std::move(state)) {}
    [[nodiscard]] bool stop_requested() const noexcept {
        return state_ && state_->load(memory_order_acquire);
    }
    [[nodiscard]] bool stop_possible() const noexcept { return state_ != nullptr; }

private:
    shared_ptr<atomic<bool>> state_;
};

class stop_source {
public:
    stop_source() : state_(make_shared<atomic<bool>>(false)) {}
    bool request_stop() noexcept { return !state_->exchange(true, memory_order_acq_rel); }
    [[nodiscard]] stop_token get_token() const noexcept { return stop_token(state_); }
    [[nodiscard]] bool stop_requested() const noexcept {
        return state_->load(memory_order_acquire);
    }

private:
    shared_ptr<atomic<bool>> state_;
};

class jthread {
public:
    jthread() noexcept = default;
    template <class F, class... Args>
    requires(!is_same_v<remove_cvref_t<F>, jthread>) explicit jthread(F&& f, Args&&... args) {
        if constexpr (is_invocable_v<decay_t<F>, stop_token, decay_t<Args>...>) {
            thread_ = thread(std::forward<F>(f), stop_.get_token(), std::forward<Args>(args)...);
        } else {
            thread_ = thread(std::forward<F>(f), std::forward<Args>(args)...);
        }
    }
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (this != &other) {
            finish();
            thread_ = std::move(other.thread_);
            stop_ = std::move(other.stop_);
        }
        return *this;
    }
    ~jthread() { finish(); }

    [[nodiscard]] bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }
    void detach() { thread_.detach(); }
    bool request_stop() noexcept { return stop_.request_stop(); }
    [[nodiscard]] stop_token get_stop_token() const noexcept { return stop_.get_token(); }
    [[nodiscard]] stop_source get_stop_source() const noexcept { return stop_; }
    [[nodiscard]] thread::id get_id() const noexcept { return thread_.get_id(); }

private:
    void finish() {
        if (thread_.joinable()) {
            stop_.request_stop();
            thread_.join();
        }
    }

    stop_source stop_;
    thread thread_;
};

}  // namespace std
#endif
