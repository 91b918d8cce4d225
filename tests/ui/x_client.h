#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

// Xlib's macros (None, Status, Bool...) clash with other headers, so it stays
// behind this small interface.
namespace zandvonk::test_support {

using XWindowId = unsigned long;

struct XWindowBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// Xvfb on the first free display, which it reports through -displayfd, and a
// connection to it; both end with the object.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Connected() const { return display_ != nullptr; }
    const std::string& Name() const { return name_; }

    // The first mapped top-level window with this title, within timeout,
    // looked for every poll.
    std::optional<XWindowId> WaitForWindow(
        const char* title, std::chrono::seconds timeout,
        std::chrono::milliseconds poll = std::chrono::milliseconds(20)) const;
    std::optional<XWindowBox> Box(XWindowId window) const;
    // The window's pixels in the rectangle, as raw bytes.
    std::vector<char> Pixels(XWindowId window, int x, int y, int width, int height) const;
    // What a window manager's close box does: ask the window to close itself.
    void SendDeleteWindow(XWindowId window) const;
    // Ends the server under every client still connected, as a crash of the
    // X server or a broken link to it would; this object's own connection is
    // closed first.
    void Stop();

private:
    Child server_;
    std::string name_;
    void* display_ = nullptr;
};

}  // namespace zandvonk::test_support
