#include "ui/window/message_text.h"

#include <QCoreApplication>

namespace zandvonk {

namespace {

// Shown in the window's error box, so under the window's context.
QString SaveFailureText(const SaveError& error) {
    switch (error.What) {
        case SaveError::Kind::System:
            return QString::fromStdString(error.SystemText);
        case SaveError::Kind::LockBusy:
            return QCoreApplication::translate("TForm1",
                                               "Een ander spel in dezelfde map bleef bezig met "
                                               "opslaan; Zandvonk heeft niet opgeslagen.");
        case SaveError::Kind::RefusedLink:
            return QCoreApplication::translate("TForm1",
                                               "De symbolische link %1 is van een andere gebruiker "
                                               "in een gedeelde map; Zandvonk schrijft er niet "
                                               "doorheen.")
                .arg(QString::fromStdString(error.Link.string()));
    }
    return QString::fromStdString(error.SystemText);
}

}  // namespace

QString MessageText(const Message& message) {
    switch (message.Kind) {
        case MessageKind::SaveFailed:
            return SaveFailureText(message.Failure);
    }
    return {};
}

}  // namespace zandvonk
