#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace zandvonk {

// Why a save wrote nothing, as a value: the shell words it in the player's
// language, so nothing in the store makes a sentence of it.
struct SaveError {
    enum class Kind {
        // The system refused the write; SystemText is its own text for why
        // (strerror's, in the user's language already).
        System,
        // Another game in the same folder held the file's lock until the wait
        // for it gave up.
        LockBusy,
        // Link, another user's symbolic link in a shared folder, was not
        // followed (FollowLinks).
        RefusedLink,
    };
    Kind What = Kind::System;
    std::string SystemText;
    std::filesystem::path Link;

    static SaveError System(std::string text) { return {Kind::System, std::move(text), {}}; }
    static SaveError LockBusy() { return {Kind::LockBusy, {}, {}}; }
    static SaveError RefusedLink(std::filesystem::path link) {
        return {Kind::RefusedLink, {}, std::move(link)};
    }

    friend bool operator==(const SaveError&, const SaveError&) = default;
};

}  // namespace zandvonk
