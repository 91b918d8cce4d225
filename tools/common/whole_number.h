#pragma once

#include <charconv>
#include <string_view>

namespace zandvonk::tools {

// A command-line value that must be a whole number and nothing else.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace zandvonk::tools
