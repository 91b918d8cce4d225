/*
 * Registers one factory with Qt that hands out accessible interfaces for the objects Qt would
 * otherwise know too little about. The factory offers the object to one maker after another: the
 * window image, the help page, menu actions, then paint boxes. A maker that does not know the
 * object returns null, which passes it on, and a null from the last one leaves the object to Qt.
 * Painted texts become LinesAccessible objects that get callbacks, so titles and lines follow the
 * form as it is when they are asked for.
 */
#include "ui/accessibility/accessible_install.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>

#include "ui/accessibility/accessible_field.h"
#include "ui/accessibility/accessible_menu_item.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_form.h"
#include "ui/help/help_reader.h"
#include "ui/widgets/accessible_text.h"
#include "ui/widgets/paint_box.h"

namespace zandvonk {

namespace {

// The info box's lines as it draws them, translated.
QStringList InfoText() {
    QStringList lines;
    for (const char* line : InfoLines) {
        lines << TInfoForm::tr(line);
    }
    return lines;
}

// The rows as read, the new rank's marked as new, as the red shows it.
QStringList ScoreRows(const TScoresForm& scores) {
    QStringList rows;
    for (int r = 1; r <= ScoreCount; ++r) {
        // Ranks count from 1 here; a highlight rank outside 1..ScoreCount marks no row.
        const QString row = AccessibleNames::ScoreRow(r, scores.Scores()[r]);
        rows << (r == scores.HighlightRank() ? TScoresForm::tr("%1, nieuw").arg(row) : row);
    }
    return rows;
}

// A read row starts where its rank is drawn.
LinesPlace ScoreRowsPlace(const PaintBox& box) {
    const int spaceWidth = QFontMetrics(box.font()).horizontalAdvance(QLatin1Char(' '));
    // The width is captured by value, since the lambda is called after this function has returned.
    // Rows count from 0 and ranks from 1, so row 2 is rank 3 and lies at y 60.
    return {box.font(), [spaceWidth](int row) {
                return QPoint(TScoresForm::RankLeft(row + 1, spaceWidth), 20 * (row + 1));
            }};
}

QAccessibleInterface* HelpPageInterface(QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    auto* help = label != nullptr ? dynamic_cast<Thelpform*>(label->window()) : nullptr;
    // Other labels of the help window are turned away here, so only the page image is read as a
    // document.
    if (help == nullptr || label != help->Image1) {
        return nullptr;
    }
    QTabBar* tabs = help->TabControl1;
    return new LinesAccessible(
        label, QAccessible::Document, [tabs] { return tabs->tabText(tabs->currentIndex()); },
        [help, tabs] { return HelpLines(tabs->currentIndex() + 1, help->WithKeys()); },
        {help->PageFont(), &Thelpform::LineOrigin});
}

QAccessibleInterface* PaintBoxInterface(QObject* object) {
    auto* box = dynamic_cast<PaintBox*>(object);
    if (box == nullptr) {
        return nullptr;
    }
    if (auto* info = dynamic_cast<TInfoForm*>(box->parentWidget())) {
        return new LinesAccessible(
            box, QAccessible::Document, [info] { return info->windowTitle(); },
            [] { return InfoText(); }, {box->font(), &TInfoForm::LineOrigin});
    }
    if (auto* scores = dynamic_cast<TScoresForm*>(box->parentWidget())) {
        // The last callback turns the rank into a row index: rank 3 gives 2, and rank 0 would give
        // -1.
        return new LinesAccessible(
            box, QAccessible::Document, [scores] { return scores->windowTitle(); },
            [scores] { return ScoreRows(*scores); }, ScoreRowsPlace(*box),
            [scores] { return scores->HighlightRank() - 1; });
    }
    return nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (QAccessibleInterface* image = WindowImageInterface(object)) {
        return image;
    }
    if (QAccessibleInterface* page = HelpPageInterface(object)) {
        return page;
    }
    if (QAccessibleInterface* item = MenuItemInterface(object)) {
        return item;
    }
    return PaintBoxInterface(object);
}

}  // namespace

void InstallAccessibleFactory() {
    // Qt keeps each factory once.
    QAccessible::installFactory(&Factory);
}

}  // namespace zandvonk
