// Reading and writing board pictures.
#include "BoardPicture.h"

#include <stdexcept>

namespace seawrangler {
namespace {

// Translates between boards and text drawings in both directions, with these characters shared by
// the reader and the writer. Reading is strict and throws on a bad character or row width, while
// writing gives every kind some character. Rows and columns count from 1 on the board but from 0
// in the text, so square (3, 1) is character 2 of row 0.
constexpr char kWaterChar = '.';
constexpr char kUnknownChar = '?';
constexpr char kHitChar = 'x';

CellKind KindOfChar(char c) {
    switch (c) {
        case kWaterChar: return kindWater;
        case kUnknownChar: return kindUnknown;
        case kHitChar: return kindHit;
        case '2': case '3': case '4': case '5': return KindOfShip(c - '0');
        default: throw std::invalid_argument(std::string("no cell kind is drawn as '") + c + "'");
    }
}

char CharOfKind(CellKind kind) {
    switch (kind) {
        case kindWater: return kWaterChar;
        case kindUnknown: return kUnknownChar;
        case kindHit: return kHitChar;
        // The '#' has no meaning to KindOfChar, so a picture containing one can't be read back.
        default: return IsShip(kind) ? static_cast<char>('0' + LengthOfShip(kind)) : '#';
    }
}

}  // namespace

Board BoardFromPicture(const BoardRows& rows) {
    Board board;
    for (int y = 1; y <= kBoardSize; ++y) {
        const std::string_view row = rows[y - 1];
        if (row.size() != kBoardSize) throw std::invalid_argument("a board row is not ten squares wide");
        for (int x = 1; x <= kBoardSize; ++x) board(x, y).kind = KindOfChar(row[x - 1]);
    }
    return board;
}

std::string PictureOf(const Board& board) {
    std::string picture;
    for (int y = 1; y <= kBoardSize; ++y) {
        // Starts each row, the first included, so all ten line up in a failure message.
        picture += '\n';
        for (int x = 1; x <= kBoardSize; ++x) picture += CharOfKind(board(x, y).kind);
    }
    return picture;
}

std::string PictureOf(const BoardRows& rows) { return PictureOf(BoardFromPicture(rows)); }

Board FilledBoard(CellKind kind) {
    Board board;
    FillBoard(board, kind);
    return board;
}

}  // namespace seawrangler
