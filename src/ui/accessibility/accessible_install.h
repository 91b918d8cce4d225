#pragma once

namespace zandvonk {

// Makes the window image and the dialogs' painted texts known to assistive
// technology. Installing again changes nothing.
void InstallAccessibleFactory();

}  // namespace zandvonk
