#pragma once

#include <QSettings>
#include <memory>

namespace zandvonk {

// How the player likes to see the game, kept between runs in the desktop's
// own place for settings (the user's configuration folder), apart from the
// game's designed files.
struct ViewSettings {
    // The window's size in per cent of its own; FitScreen: as large as the
    // screen holds.
    static constexpr int FitScreen = 0;
    int SizePercent = 100;
    bool OddsShown = false;

    bool operator==(const ViewSettings&) const = default;
};

// The sizes offered, in per cent, and the largest fitting size's code.
inline constexpr int OfferedSizes[] = {100, 150, 200, 300, ViewSettings::FitScreen};

// The settings file of the user's configuration folder.
std::unique_ptr<QSettings> UserSettings();

// Anything unknown or damaged reads as the designed view.
ViewSettings LoadViewSettings(QSettings& settings);
void SaveViewSettings(QSettings& settings, const ViewSettings& view);

}  // namespace zandvonk
