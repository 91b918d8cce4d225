#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace zandvonk {

// The modal "Gefeliciteerd" box: the prompt as its label, one edit field of
// at most 255 characters that starts as "Anoniem", all selected. The edited
// text on OK (it may be empty); nullopt on Cancel or when closed.
std::optional<QString> AskNameDialog(QWidget* parent, const QString& prompt);

// The prompt for a new best time of rank (1..10), in the language of the
// translation in use: the Dutch writes its own "e" after the number, where
// English takes 1st, 2nd, 3rd ... from its catalogue.
QString NamePromptText(int32_t rank);

}  // namespace zandvonk
