#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/store_image.h"
#include "model/store_record.h"
#include "support/grid_board.h"
#include "support/temp_folder.h"

namespace zandvonk::test_support {

// A board that passes for one the generator built: the wide grid board with
// its seeds moved by `shift` (so that slots can hold different boards), the
// scratch points holding the mirror images of the last seed and the polygon
// entries beyond the vertex counts holding leftovers, as they do in real
// boards.
inline TMinefield StoredBoard(int shift) {
    TMinefield board = WideGrid.Board();
    for (int c = 1; c <= CellCount; ++c) {
        board.Points[c].X += shift;
        board.Points[c].Y += shift;
        for (int v = board.VertexCounts[c]; v < MaxVertices; ++v) {
            board.Polygons[c][v] = {1e99, -7.0 * v};  // meaningless leftovers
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
    store.Slots[1] = StoredBoard(0);
    store.Slots[2] = StoredBoard(3);
    store.Slots[2].Ready = 0;
    store.Slots[3] = StoredBoard(5);
    return store;
}

// The store file's bytes for a record.
inline std::vector<uint8_t> FileImage(const TStoreRecord& store) {
    std::vector<uint8_t> image(StoreFileSize);
    WriteStoreImage(store, std::span<uint8_t, StoreFileSize>(image.data(), image.size()));
    return image;
}

// The file a save finds: the played store, its first name another.
inline const std::vector<uint8_t>& OldImage() {
    static const std::vector<uint8_t> image = [] {
        TStoreRecord store = PlayedStore();
        store.Scores[1].SetName("oud");
        return FileImage(store);
    }();
    return image;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zandvonk::test_support
