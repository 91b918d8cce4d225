#pragma once

namespace zandvonk {

// Products of two 64-bit pixel quantities, exact: a step index times a
// delta, or squared box sizes multiplied together.
__extension__ typedef __int128 Wide;

}  // namespace zandvonk
