#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zandvonk {

// The modal "Gefeliciteerd" box: the prompt as its label, one edit field of
// at most 255 characters that starts as "Anoniem", all selected. The edited
// text on OK (it may be empty); nullopt on Cancel or when closed.
std::optional<QString> AskNameDialog(QWidget* parent, const QString& prompt);

}  // namespace zandvonk
