/*
 * Runs an Xvfb of its own for a test and talks to it through Xlib: it finds a window by title,
 * reads its box and pixels, and asks it to close. The constructor starts the server, learns the
 * display number through a pipe and opens the connection. The window calls all share that
 * connection, kept as an untyped pointer that Dpy casts back, so they need Connected() to be true
 * and Stop() not yet called.
 */
#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace zandvonk::test_support {

namespace {

Display* Dpy(void* display) {
    return static_cast<Display*>(display);
}

std::optional<Window> FindWindow(Display* display, const char* title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Lists the root's direct children only, so a window nested inside another is not found.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            XWindowAttributes attributes;
            // The title is compared first, so attributes are asked for matching windows only. A
            // match that is not viewable yet is passed over and the search goes on.
            if (std::strcmp(name, title) == 0 &&
                XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

XServer::XServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The write end stays open across exec, so its number is all Xvfb needs to report on it.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held this end too, the read below would never see end of file if Xvfb died
    // without reporting.
    close(fds[1]);
    server_.Start(pid);
    std::string number;
    char c = 0;
    // Blocks until the server reports: "5" and a newline give the name ":5". End of file before
    // any digit leaves display_ null.
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
    }
}

XServer::~XServer() {
    if (display_ != nullptr) {
        XCloseDisplay(Dpy(display_));
    }
}

void XServer::Stop() {
    if (display_ != nullptr) {
        XCloseDisplay(Dpy(display_));
        // Keeps the destructor from closing the connection a second time.
        display_ = nullptr;
    }
    server_.Kill();
}

std::optional<XWindowId> XServer::WaitForWindow(const char* title, std::chrono::seconds timeout,
                                                std::chrono::milliseconds poll) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (auto window = FindWindow(Dpy(display_), title)) {
            return *window;
        }
        std::this_thread::sleep_for(poll);
    }
    return std::nullopt;
}

std::optional<XWindowBox> XServer::Box(XWindowId window) const {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(Dpy(display_), window, &attributes) == 0) {
        return std::nullopt;
    }
    return XWindowBox{attributes.x, attributes.y, attributes.width, attributes.height};
}

std::vector<char> XServer::Pixels(XWindowId window, int x, int y, int width, int height) const {
    XImage* image = XGetImage(Dpy(display_), window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    // A row is bytes_per_line long, which can include padding beyond width. The copy must come
    // before XDestroyImage, which frees the data.
    std::vector<char> bytes(image->data,
                            image->data + std::ptrdiff_t{image->bytes_per_line} * height);
    XDestroyImage(image);
    return bytes;
}

void XServer::SendDeleteWindow(XWindowId window) const {
    Display* display = Dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // No reply is awaited here, so without the flush the event could stay in Xlib's output buffer.
    XFlush(display);
}

}  // namespace zandvonk::test_support
