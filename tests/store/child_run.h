#pragma once

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace zandvonk::test_support {

// Running a piece of a test in a child process: for what may kill a process
// (a signal, a resource limit), and for running as an ordinary user when the
// suite runs as root, as it does in CI, where root would walk through every
// permission the test sets up.

// The account a child runs as.
struct TestUser {
    uid_t Uid = 0;
    gid_t Gid = 0;
};

// The user without privileges: "nobody" when running as root, otherwise the
// current user, who already is one. std::nullopt when root has no such
// account; whyNot then says so.
inline std::optional<TestUser> UnprivilegedUser(std::string& whyNot) {
    if (::geteuid() != 0) {
        return TestUser{::geteuid(), ::getegid()};
    }
    const passwd* account = ::getpwnam("nobody");
    if (account == nullptr || account->pw_uid == 0) {
        whyNot = "running as root and there is no account \"nobody\" to drop to";
        return std::nullopt;
    }
    return TestUser{account->pw_uid, account->pw_gid};
}

// Makes user the owner of path and of everything below it, so the folders and
// files a test set up are that user's own, as they would be for a player.
inline void HandOver(const std::filesystem::path& path, const TestUser& user) {
    if (::geteuid() != 0) {
        return;
    }
    // A set-up the user does not own would make the test about something else.
    const auto give = [&user](const std::filesystem::path& file) {
        if (::lchown(file.c_str(), user.Uid, user.Gid) != 0) {
            throw std::system_error(errno, std::generic_category(), "lchown " + file.string());
        }
    };
    give(path);
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
            give(entry.path());
        }
    }
}

// What came back from a child.
struct ChildResult {
    // The body ran to its end; Text is what it returned.
    bool Finished = false;
    // The child could not become the user; Text says why.
    bool Skipped = false;
    // Otherwise Text says how the child ended.
    std::string Text;
};

// Runs body in a forked child, as user when one is given and this process is
// root (dropping all groups, then the group and user ids for good), and
// hands back the text body returned. reachable, when given, must be
// reachable by the user, or the run is skipped with the reason.
inline ChildResult RunInChild(const std::function<std::string()>& body,
                              const std::optional<TestUser>& user = std::nullopt,
                              const std::filesystem::path& reachable = {}) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {false, false, std::string("pipe: ") + std::strerror(errno)};
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {false, false, std::string("fork: ") + std::strerror(errno)};
    }
    if (pid == 0) {
        ::close(fds[0]);
        const auto send = [&](char kind, const std::string& text) {
            std::string message = kind + text;
            std::size_t done = 0;
            while (done < message.size()) {
                const ssize_t n = ::write(fds[1], message.data() + done, message.size() - done);
                if (n <= 0) {
                    break;
                }
                done += static_cast<std::size_t>(n);
            }
        };
        if (user && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(user->Gid, user->Gid, user->Gid) != 0 ||
                ::setresuid(user->Uid, user->Uid, user->Uid) != 0) {
                send('S', "cannot drop to uid " + std::to_string(user->Uid) + ": " +
                              std::strerror(errno));
                ::_exit(0);
            }
        }
        if (!reachable.empty() && ::access(reachable.c_str(), X_OK) != 0) {
            send('S', reachable.string() + " is not reachable by uid " +
                          std::to_string(::geteuid()) + ": " + std::strerror(errno));
            ::_exit(0);
        }
        send('R', body());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string message;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            break;
        }
        message.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !message.empty()) {
        return {message[0] == 'R', message[0] == 'S', message.substr(1)};
    }
    if (WIFSIGNALED(status)) {
        return {false, false, "the child was killed by signal " + std::to_string(WTERMSIG(status))};
    }
    return {false, false, "the child ended with status " + std::to_string(WEXITSTATUS(status))};
}

}  // namespace zandvonk::test_support
