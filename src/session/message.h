#pragma once

#include <filesystem>

#include "game/hint.h"
#include "solver/game_review.h"
#include "store/save_error.h"

namespace zandvonk {

enum class MessageKind {
    SaveFailed,       // File was not saved, for Failure
    Hint,             // the player asked for a hint: Hint
    LookBack,         // the player asked for the look back: Review
    LookBackOffered,  // a game was lost; its look back is there to be asked for
};

// What the session has to tell the player, as a value: its kind and the
// fields the shell's words need. No sentence is made below the shell.
struct Message {
    MessageKind Kind = MessageKind::SaveFailed;
    std::filesystem::path File{};  // the file it concerns
    SaveError Failure{};
    // False when a box that waits for an answer would only keep the player
    // waiting longer: the close gave up waiting for another game already.
    bool WorthABox = true;
    zandvonk::Hint Hint{};  // for Hint
    GameReview Review{};    // for LookBack

    friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace zandvonk
