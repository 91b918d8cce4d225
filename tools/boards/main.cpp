// zandvonk-boards: the generator outside the game. One random source runs
// through all boards in order, so a seed always gives the same sequence.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "boards/tool_options.h"
#include "generator/fast_board_generator.h"
#include "model/board_image.h"
#include "model/store_image.h"
#include "model/store_record.h"

using namespace zandvonk;
using namespace zandvonk::boards_tool;

namespace {

constexpr int ExitWriteFailed = 1;
constexpr int ExitBadArguments = 2;

bool WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches an error that shows up only then,
    // such as a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "zandvonk-boards: cannot write '%s'\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOptions options;
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (const auto error = ParseOptions(args, options)) {
        std::fprintf(stderr, "zandvonk-boards: %s\n(try --help)\n", error->c_str());
        return ExitBadArguments;
    }
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }

    const uint32_t seed = options.seed ? *options.seed : ClockSeed();
    // Without --out this is 0, which leaves the image buffer empty and skips both the copying and
    // the writing, while the boards are still built and timed.
    const int outCount = options.outPath.empty() ? 0 : options.count;
    const int storeCount = options.storePath.empty() ? 0 : SlotCount;
    // --count boards are always built (for their timings); a store needs three.
    const int total = std::max(options.count, storeCount);
    // Printed for a clock seed too, so that a run can be repeated by passing the number to --seed.
    std::fprintf(stderr, "seed %u\n", seed);

    SeededRandom random(seed);
    // Stays false for the whole run: nothing here cuts a generation short.
    const std::atomic<bool> stop{false};
    auto generator = std::make_unique<FastBoardGenerator>();
    // The count is widened before multiplying, because 100000 images of 40288 bytes come to
    // 4028800000, more than a 32-bit int holds.
    std::vector<uint8_t> images(static_cast<std::size_t>(outCount) * MinefieldImageSize);
    auto store = std::make_unique<TStoreRecord>();
    SetStoreDefaults(*store);

    // k starts at 1 to match the store's slots; the image buffer counts from 0, hence the k - 1
    // below. Board 3 starts at byte 80576.
    for (int k = 1; k <= total; ++k) {
        const auto start = std::chrono::steady_clock::now();
        generator->GenerateBoard(random, stop);
        const auto elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        std::fprintf(stderr, "board %d: %d attempts, %.1f ms\n", k, generator->LastAttempts,
                     elapsed.count());
        if (k <= outCount) {
            const std::span<uint8_t, MinefieldImageSize> image(
                images.data() + static_cast<std::size_t>(k - 1) * MinefieldImageSize,
                MinefieldImageSize);
            // The board is copied out in the same pass, since the next one generates with the same
            // generator and its WorkBoard.
            WriteMinefieldImage(generator->WorkBoard, image);
        }
        if (k <= storeCount) {
            store->Slots[k] = generator->WorkBoard;
        }
    }

    // Files are written once all boards exist. If this one fails, the program ends without
    // touching the store file.
    if (outCount > 0 && !WriteFile(options.outPath, images)) {
        return ExitWriteFailed;
    }
    if (storeCount > 0) {
        std::vector<uint8_t> file(StoreFileSize);
        WriteStoreImage(*store, std::span<uint8_t, StoreFileSize>(file.data(), StoreFileSize));
        if (!WriteFile(options.storePath, file)) {
            return ExitWriteFailed;
        }
    }
    return 0;
}
