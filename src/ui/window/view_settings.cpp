/*
 * Stores the window size and the odds choice under one key each; loading starts from the
 * ViewSettings defaults and replaces them only with values it recognises.
 */
#include "ui/window/view_settings.h"

#include <algorithm>
#include <iterator>

namespace zandvonk {

namespace {

const QString SizeKey = QStringLiteral("view/size");
const QString OddsKey = QStringLiteral("view/odds");

}  // namespace

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("zandvonk"), QStringLiteral("zandvonk"));
}

ViewSettings LoadViewSettings(QSettings& settings) {
    ViewSettings view;
    bool ok = false;
    const int size = settings.value(SizeKey, view.SizePercent).toInt(&ok);
    // Text such as "abc" converts to 0, which is FitScreen, so ok is tested too; 125 converts but
    // is not offered, which leaves 100.
    if (ok && std::find(std::begin(OfferedSizes), std::end(OfferedSizes), size) !=
                  std::end(OfferedSizes)) {
        view.SizePercent = size;
    }
    const QVariant odds = settings.value(OddsKey, false);
    // Comparing as text accepts both a bool and the word "true"; "1" reads as off.
    view.OddsShown = odds.toString() == QStringLiteral("true");
    return view;
}

void SaveViewSettings(QSettings& settings, const ViewSettings& view) {
    settings.setValue(SizeKey, view.SizePercent);
    settings.setValue(OddsKey, view.OddsShown);
    settings.sync();
}

}  // namespace zandvonk
