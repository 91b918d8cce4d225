#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_view.h"

namespace zandvonk::test_support {

// A view that writes every call down as text, so tests can compare the exact
// order of screen work, and answers the name prompt from a script.
class RecorderView : public GameView {
public:
    std::vector<std::string> calls;
    std::vector<NamePrompt> prompts;
    // Answers for AskName, first first; when empty the prompt is confirmed
    // unchanged, which gives the default name.
    std::deque<std::optional<std::string>> answers;
    // Runs inside ProcessPendingEvents, standing in for the window's events.
    std::function<void()> onPendingEvents;
    // Runs inside AskName before it answers, standing in for what the
    // window does while the prompt is open; and inside BestTimesChanged.
    std::function<void()> onAskName;
    std::function<void()> onBestTimesChanged;
    // ProcessPendingEvents can come any number of times while a board is
    // awaited; it is logged only when asked for.
    bool logPendingEvents = false;
    int pendingEventCalls = 0;

    void ShowFace(Face face) override { Log("ShowFace(" + NameOf(face) + ")"); }
    void RaiseFaceButton() override { Log("RaiseFaceButton"); }
    void PressFaceButton() override { Log("PressFaceButton"); }
    void DrawCounter(Counter which, int value) override {
        Log("DrawCounter(" + NameOf(which) + "," + std::to_string(value) + ")");
    }
    void ComputeLabelPoints() override { Log("ComputeLabelPoints"); }
    void ClearBoardBitmap() override { Log("ClearBoardBitmap"); }
    void DrawBorders() override { Log("DrawBorders"); }
    void DrawBoard(int pressedCell) override {
        Log("DrawBoard(" + std::to_string(pressedCell) + ")");
    }
    void SetBusyCursor(bool busy) override { Log(busy ? "BusyCursor" : "NormalCursor"); }
    void ProcessPendingEvents() override {
        ++pendingEventCalls;
        if (logPendingEvents) {
            Log("ProcessPendingEvents");
        }
        if (onPendingEvents) {
            onPendingEvents();
        }
    }
    std::optional<std::string> AskName(const NamePrompt& prompt) override {
        Log("AskName");
        prompts.push_back(prompt);
        if (onAskName) {
            onAskName();
        }
        if (answers.empty()) {
            return std::string("Anoniem");
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The normal list's calls are logged by their names alone.
    void BestTimesChanged(PlayMode mode) override {
        Log("BestTimesChanged" + NameOf(mode));
        if (onBestTimesChanged) {
            onBestTimesChanged();
        }
    }
    void ShowBestTimes(PlayMode mode) override { Log("ShowBestTimes" + NameOf(mode)); }

    // The calls since the last Take.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

private:
    void Log(std::string call) { calls.push_back(std::move(call)); }

    static std::string NameOf(Face face) {
        switch (face) {
            case Face::Normal:
                return "Normal";
            case Face::Surprised:
                return "Surprised";
            case Face::Won:
                return "Won";
            case Face::Lost:
                return "Lost";
        }
        return std::to_string(static_cast<int>(face));
    }
    static std::string NameOf(PlayMode mode) {
        return mode == PlayMode::WithoutGuessing ? "(WithoutGuessing)" : "";
    }
    static std::string NameOf(Counter which) {
        switch (which) {
            case Counter::Mines:
                return "Mines";
            case Counter::Clock:
                return "Clock";
        }
        return std::to_string(static_cast<int>(which));
    }
};

}  // namespace zandvonk::test_support
