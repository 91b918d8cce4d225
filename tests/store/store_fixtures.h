#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/store_record.h"

namespace zandvonk::testing {

// A board that passes for one the generator built: 42 whole-number seeds on a
// 7 x 6 grid, each cell the rectangle around its seed, counter-clockwise,
// with grid and border adjacency. The scratch points and the unused polygon
// entries hold leftovers, as they do in real boards. `shift` varies the seeds
// so that different slots hold different boards.
inline TMinefield GridBoard(int shift) {
    constexpr int columns[] = {0, 80, 160, 240, 320, 400, 480, 564};
    constexpr int rows[] = {0, 60, 120, 180, 240, 300, 365};
    TMinefield board;
    board.Ready = 1;
    const auto cellOf = [](int col, int row) { return 1 + row * 7 + col; };
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int c = cellOf(col, row);
            const double left = columns[col], right = columns[col + 1];
            const double bottom = rows[row], top = rows[row + 1];
            board.Points[c] = {left + 30 + shift, bottom + 20 + shift};
            board.Polygons[c][0] = {left, bottom};
            board.Polygons[c][1] = {right, bottom};
            board.Polygons[c][2] = {right, top};
            board.Polygons[c][3] = {left, top};
            for (int v = 4; v < MaxVertices; ++v) {
                board.Polygons[c][v] = {1e99, -7.0 * v};  // meaningless leftovers
            }
            board.VertexCounts[c] = 4;
            if (col > 0) {
                board.Adjacent[c][cellOf(col - 1, row)] = 1;
                board.Adjacent[cellOf(col - 1, row)][c] = 1;
            }
            if (row > 0) {
                board.Adjacent[c][cellOf(col, row - 1)] = 1;
                board.Adjacent[cellOf(col, row - 1)][c] = 1;
            }
            const auto touch = [&](SiteIndex border) {
                board.Adjacent[c][border] = 1;
                board.Adjacent[border][c] = 1;
            };
            if (row == 5)
                touch(BorderTop);
            if (col == 0)
                touch(BorderLeft);
            if (row == 0)
                touch(BorderBottom);
            if (col == 6)
                touch(BorderRight);
        }
    }
    const TFieldPoint last = board.Points[CellCount];
    board.Points[BorderRight] = {2.0 * FieldWidth - last.X, last.Y};
    board.Points[BorderBottom] = {last.X, -last.Y};
    board.Points[BorderLeft] = {-last.X, last.Y};
    board.Points[BorderTop] = {last.X, 2.0 * FieldHeight - last.Y};
    return board;
}

// A record with something in every corner: played scores with names that
// use the code page's high bytes, leftovers after the names and in the fill,
// two ready boards and a taken slot that still holds its old board.
inline TStoreRecord PlayedStore() {
    TStoreRecord store;
    SetStoreDefaults(store);
    for (int r = 1; r <= ScoreCount; ++r) {
        TScoreEntry& entry = store.Scores[r];
        entry.Seconds = 40 + 7 * r;
        entry.NameChars.fill(static_cast<uint8_t>(0xF0 + r));  // leftovers
        entry.SetName(r % 2 ? std::string("Ren\xE9 ") + std::to_string(r) : "\x80 Zo\xEB");
        entry.Fill = {static_cast<uint8_t>(r), 0xFF, 0x5A};
    }
    store.Scores[ScoreCount].SetName("");
    store.Slots[1] = GridBoard(0);
    store.Slots[2] = GridBoard(3);
    store.Slots[2].Ready = 0;
    store.Slots[3] = GridBoard(5);
    return store;
}

// A fresh, empty folder under the system's temporary folder, removed again at
// the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandvonk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // A test may have made parts of it read-only.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Every name in the folder, to see that nothing was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zandvonk::testing
