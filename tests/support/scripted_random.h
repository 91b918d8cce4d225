#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/random_source.h"

namespace zandvonk::test_support {

// Hands out queued values and records every bound asked for. Once the queue
// is empty it falls back to `more`; without `more` the test fails. A value
// outside 0 <= v < n fails the test too.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(const std::vector<int32_t>& script)
        : values(script.begin(), script.end()) {}

    std::deque<int32_t> values;
    std::vector<int32_t> bounds;
    std::function<int32_t(int32_t)> more;

    int Draws() const { return static_cast<int>(bounds.size()); }

    int32_t Random(int32_t n) override {
        bounds.push_back(n);
        int32_t v = 0;
        if (!values.empty()) {
            v = values.front();
            values.pop_front();
        } else if (more) {
            v = more(n);
        } else {
            ADD_FAILURE() << "script ran out of values";
        }
        EXPECT_GE(v, 0);
        EXPECT_LT(v, n);
        return v;
    }
};

// Passes draws through and calls `onDraw` with the running draw count, so a
// test can act at a chosen moment of an attempt.
class WatchedRandom final : public RandomSource {
public:
    WatchedRandom(RandomSource& inner, std::function<void(int64_t)> onDraw)
        : inner_(inner), onDraw_(std::move(onDraw)) {}

    int64_t draws = 0;

    int32_t Random(int32_t n) override {
        ++draws;
        if (onDraw_) {
            onDraw_(draws);
        }
        return inner_.Random(n);
    }

private:
    RandomSource& inner_;
    std::function<void(int64_t)> onDraw_;
};

}  // namespace zandvonk::test_support
