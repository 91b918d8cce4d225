#include "ui/process/run_game.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QTimer>

#include "ui/process/display_loss.h"
#include "ui/process/launcher_notice.h"
#include "ui/process/quit_signals.h"
#include "ui/window/form1.h"

namespace zandvonk {

namespace {

// The session manager ends the program with a quit event of its own once
// the session's data are in; the window then closes with nobody to answer.
class QuitWatcher : public QObject {
public:
    explicit QuitWatcher(TForm1& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            form_.SetUnattended(true);
        }
        return false;
    }

private:
    TForm1& form_;
};

}  // namespace

int RunGame(const std::function<void(TForm1&)>& started) {
    // The desktop entry, by its id: the Wayland application id, by which the
    // desktop finds the window's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZANDVONK_DESKTOP_ID));
    // Before the window: a signal while the first board is awaited waits too.
    QuitSignals quitSignals;
    TForm1 form;
    // Losing the X server ends the program from inside the event loop, with
    // no close; what the close does for a signal is done when Qt tells of it.
    DisplayLoss displayLoss([&form] { form.DisplayLost(); });
    form.show();
    // Qt's own orderly quit, the one the session manager's request takes:
    // the windows close, modal dialogs first, and the event loops end. No
    // error box may hold it up then.
    quitSignals.Listen([&form] {
        form.SetUnattended(true);
        QCoreApplication::quit();
    });
    QuitWatcher quitWatcher(form);
    qApp->installEventFilter(&quitWatcher);
    // Logging out may end the program without another word, so the best
    // times go to disk when the session manager asks for the data; the
    // session waits for the answer, so errors go to standard error.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager&) {
        const bool before = form.Unattended();
        form.SetUnattended(true);
        form.SaveFiles();
        form.SetUnattended(before);
    });
    // What the launcher could not do, once the window is there to say it.
    if (std::optional<std::string> notice = TakeLauncherNotice()) {
        QTimer::singleShot(0, &form, [&form, text = std::move(*notice)] {
            form.ReportError(QString::fromStdString(text));
        });
    }
    if (started) {
        QTimer::singleShot(0, &form, [&form, &started] { started(form); });
    }
    return QApplication::exec();
}

}  // namespace zandvonk
