// zandvonk-render: one board of a store file drawn as the game would show it
// at the start of a game (or with every cell opened, won, or under way with
// focus rings), written as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <span>

#include "common/store_slot.h"
#include "model/store_record.h"
#include "qt_text/qt_text_source.h"
#include "render/focus_sample.h"
#include "render/render_options.h"
#include "render/sample_picture.h"

using namespace zandvonk;
using namespace zandvonk::render_tool;

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (const auto error = ParseOptions(args, options)) {
        std::fprintf(stderr, "zandvonk-render: %s\n\n%s", error->c_str(), Usage);
        return ExitBadArguments;
    }
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }

    // Glyphs need a running application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    TStoreRecord store;
    const TMinefield* slot =
        tools::LoadStoreSlot("zandvonk-render", options.storePath, options.slot, store);
    if (slot == nullptr) {
        return ExitFailed;
    }

    // The frame's background comes from where the window takes it, the button
    // colour of the application's palette: here the offscreen platform's,
    // so the picture does not depend on the desktop it is made on.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    const Color formColour =
        Rgb(static_cast<uint8_t>(face.red()), static_cast<uint8_t>(face.green()),
            static_cast<uint8_t>(face.blue()));

    QtTextSource text;
    FocusSample sample;
    const Bitmap image = DrawSamplePicture(*slot, options, text, formColour, sample);
    if (options.focus != FocusRings::None) {
        std::printf("focus rings: covered cell %d, numbered cell %d, flagged cell %d\n",
                    sample.Covered, sample.Numbered, sample.Flagged);
    }

    const QImage picture(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                         image.Height(), image.BytesPerLine(), QImage::Format_RGB32);
    if (!picture.save(QString::fromLocal8Bit(options.outPath.c_str()), "PNG")) {
        std::fprintf(stderr, "zandvonk-render: cannot write '%s'\n", options.outPath.c_str());
        return ExitFailed;
    }
    return 0;
}
