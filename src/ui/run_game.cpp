#include "ui/run_game.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include "ui/form1.h"
#include "ui/quit_signals.h"

namespace zandvonk {

int RunGame(const std::function<void(TForm1&)>& started) {
    // Before the window: a signal while the first board is awaited waits too.
    QuitSignals quitSignals;
    TForm1 form;
    form.show();
    // Qt's own orderly quit, the one the session manager's request takes:
    // the windows close, modal dialogs first, and the event loops end.
    quitSignals.Listen([] { QCoreApplication::quit(); });
    // Logging out may end the program without another word, so the best
    // times go to disk when the session manager asks for the data.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.SaveFiles(); });
    if (started) {
        QTimer::singleShot(0, &form, [&form, &started] { started(form); });
    }
    return QApplication::exec();
}

}  // namespace zandvonk
