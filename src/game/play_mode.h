#pragma once

#include <cstdint>

namespace zandvonk {

// How new games place their mines, and the best-times list their wins go to.
enum class PlayMode : uint8_t {
    Normal,           // as designed, with the store's list
    WithoutGuessing,  // "Zonder gokken": only games that reasoning alone can win, own list
};

}  // namespace zandvonk
