/*
 * Turns a session message into display text by its kind: save failures are worded here, while the
 * hint and look-back texts come from HelpWords.
 */
#include "ui/window/message_text.h"

#include <QCoreApplication>

#include "ui/accessibility/help_words.h"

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
            // The path replaces %1 after the lookup, so a translation may put it anywhere in its
            // sentence.
            return QCoreApplication::translate("TForm1",
                                               "De symbolische link %1 is van een andere gebruiker "
                                               "in een gedeelde map; Zandvonk schrijft er niet "
                                               "doorheen.")
                .arg(QString::fromStdString(error.Link.string()));
    }
    // Reached only if What holds none of the listed kinds; without a default case, compilers can
    // warn when a new kind is left out above.
    return QString::fromStdString(error.SystemText);
}

}  // namespace

QString MessageText(const Message& message) {
    switch (message.Kind) {
        case MessageKind::SaveFailed:
            return SaveFailureText(message.Failure);
        case MessageKind::Hint:
            return HelpWords::HintLine(message.Hint);
        case MessageKind::LookBack:
            // Newlines go between the lines and not after the last.
            return HelpWords::LookBackLines(message.Review).join(QLatin1Char('\n'));
        case MessageKind::LookBackOffered:
            return HelpWords::LookBackOffer();
    }
    return {};
}

}  // namespace zandvonk
