#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zandvonk {

// The modal "Gefeliciteerd" box: the prompt as its label, one edit field of
// at most 255 characters that starts as "Anoniem", all selected. The edited
// text on OK (it may be empty); nullopt on Cancel or when closed.
std::optional<QString> AskNameDialog(QWidget* parent, const QString& prompt);

// The game's prompt for a new best time, in the language of the translation
// in use. The game words it in Dutch around the rank, which is all that the
// translation needs of it; any other text comes back as it is.
QString TranslatedNamePrompt(const QString& prompt);

}  // namespace zandvonk
