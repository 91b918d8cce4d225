#pragma once

#include <QIcon>
#include <QImage>

namespace zandvonk {

// The program's icon (DrawAppIcon) at size, its backdrop transparent.
QImage AppIconImage(int size);
// Every size of AppIconSizes in one icon, for the window.
QIcon AppIcon();

}  // namespace zandvonk
