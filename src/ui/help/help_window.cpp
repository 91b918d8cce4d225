#include "ui/help/help_window.h"

#include <QScreen>
#include <QWidget>

#include "ui/help/help_form.h"
#include "ui/help/help_place.h"

namespace zandvonk {

namespace {

// Beside the game when the screen has room for it, else where it was designed.
void PlaceHelpWindow(const QWidget& game, QWidget& help) {
    const QScreen* screen = game.screen();
    if (screen == nullptr) {
        return;
    }
    // The help window has no frame until it is shown; it gets the same one
    // as the game's.
    const QSize frame = game.frameGeometry().size() - game.geometry().size();
    help.move(HelpWindowPlace(game.frameGeometry(), help.size() + frame,
                              screen->availableGeometry(),
                              screen->geometry().topLeft() + HelpDesignedPosition));
}

}  // namespace

void ShowHelpWindow(const QWidget& game, bool keysInUse) {
    if (helpform == nullptr) {
        helpform = new Thelpform(nullptr, keysInUse);
        helpform->setWindowIcon(game.windowIcon());
        PlaceHelpWindow(game, *helpform);
    }
    helpform->show();
    helpform->raise();
    helpform->activateWindow();
}

void CloseHelpWindow() {
    if (helpform != nullptr) {
        helpform->close();
    }
}

void DeleteHelpWindow() {
    delete helpform;  // its destructor clears helpform
}

}  // namespace zandvonk
