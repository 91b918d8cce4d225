/*
 * Asks for the winner's name and, separately, translates the prompt for it. AskNameDialog shows
 * the prompt as given, so a translated one has to be made with TranslatedNamePrompt beforehand.
 */
#include "ui/name_prompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/screen_centre.h"

namespace zandvonk {

namespace {

// The buttons keep the words Qt's own catalogue (qtbase_<language>.qm) has
// for them, under its context; ours has no entry for them.
const char* const QtButtonContext = "QPlatformTheme";

}  // namespace

std::optional<QString> AskNameDialog(QWidget* parent, const QString& prompt) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("NamePrompt", "Gefeliciteerd"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QStringLiteral("Anoniem"));
    dialog.setOkButtonText(QCoreApplication::translate(QtButtonContext, "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate(QtButtonContext, "Cancel"));
    // QInputDialog has no setting for the length or the selection, so its inner edit field is
    // looked up. With everything selected, typing replaces "Anoniem".
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(255);
        edit->selectAll();
    }
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (auto* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setDefault(true);
        }
    }

    // Centred on the screen rather than on the main window.
    CentreOnScreen(dialog);

    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

QString TranslatedNamePrompt(const QString& prompt) {
    // Compiled once and kept for later calls. The anchors demand the whole sentence, so the
    // wording here must follow the game's exactly; "Je hebt de 3e tijd. Je kunt hier je naam
    // vermelden:" captures "3", which then fills %1 in the translation.
    static const QRegularExpression dutch(
        QStringLiteral("^Je hebt de (\\d+)e tijd\\. Je kunt hier je naam vermelden:$"));
    const QRegularExpressionMatch rank = dutch.match(prompt);
    if (!rank.hasMatch()) {
        return prompt;
    }
    return QCoreApplication::translate("NamePrompt",
                                       "Je hebt de %1e tijd. Je kunt hier je naam vermelden:")
        .arg(rank.captured(1));
}

}  // namespace zandvonk
