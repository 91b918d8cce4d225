#include "ui/dialogs/name_prompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstddef>

#include "model/constants.h"
#include "model/store_record.h"
#include "ui/widgets/screen_centre.h"

namespace zandvonk {

namespace {

// The buttons keep the words Qt's own catalogue (qtbase_<language>.qm) has
// for them, under its context; ours has no entry for them.
const char* const QtButtonContext = "QPlatformTheme";

struct RankWord {
    const char* source;
    const char* comment;
};

// The ranks a best time can take, as words for the prompt: the Dutch prompt
// writes its own "e" after the number, where English takes 1st, 2nd, 3rd ...
// from its catalogue.
constexpr std::array<RankWord, ScoreCount> RankWords = {{
    QT_TRANSLATE_NOOP3("NamePrompt", "1", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "2", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "3", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "4", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "5", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "6", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "7", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "8", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "9", "rank"),
    QT_TRANSLATE_NOOP3("NamePrompt", "10", "rank"),
}};

QString TranslatedRank(int32_t rank) {
    if (rank < 1 || rank > ScoreCount) {
        return QString::number(rank);
    }
    const RankWord& word = RankWords[static_cast<std::size_t>(rank - 1)];
    return QCoreApplication::translate("NamePrompt", word.source, word.comment);
}

}  // namespace

std::optional<QString> AskNameDialog(QWidget* parent, const QString& prompt) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("NamePrompt", "Gefeliciteerd"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString::fromUtf8(DefaultName));
    dialog.setOkButtonText(QCoreApplication::translate(QtButtonContext, "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate(QtButtonContext, "Cancel"));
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

QString NamePromptText(int32_t rank) {
    return QCoreApplication::translate("NamePrompt",
                                       "Je hebt de %1e tijd. Je kunt hier je naam vermelden:")
        .arg(TranslatedRank(rank));
}

}  // namespace zandvonk
