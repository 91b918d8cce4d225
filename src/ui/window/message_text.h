#pragma once

#include <QString>

#include "session/message.h"

namespace zandvonk {

// A message of the session, in the words of the translation in use, for the
// window's error box. A failed save says why: the system's own text (already
// in the user's language), another game that kept the lock, or another
// user's link in a shared folder that was not followed.
QString MessageText(const Message& message);

}  // namespace zandvonk
