// The squares of a ship, in order: a list kept in place, with room for the
// longest straight line a board holds, so that listing a ship never allocates.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>

#include "core/Coord.h"

namespace seawrangler {

class SquareList {
public:
    // No straight line on the board is longer than its side.
    static constexpr int kCapacity = kBoardSize;

    using value_type = Coord;
    using iterator = Coord*;
    using const_iterator = const Coord*;

    SquareList() = default;
    SquareList(std::initializer_list<Coord> squares) {
        for (const Coord square : squares) push_back(square);
    }

    // A square beyond the capacity is not kept.
    void push_back(Coord square) {
        assert(size_ < kCapacity);
        if (size_ < kCapacity) room_.squares[size_++] = square;
    }
    void clear() { size_ = 0; }
    // New entries are (0, 0); no more than the capacity are kept.
    void resize(std::size_t count) {
        assert(count <= kCapacity);
        const int kept = count < kCapacity ? static_cast<int>(count) : kCapacity;
        for (int i = size_; i < kept; ++i) room_.squares[i] = Coord{};
        size_ = kept;
    }

    std::size_t size() const { return static_cast<std::size_t>(size_); }
    bool empty() const { return size_ == 0; }

    Coord& operator[](std::size_t i) {
        assert(i < size());
        return room_.squares[i];
    }
    const Coord& operator[](std::size_t i) const {
        assert(i < size());
        return room_.squares[i];
    }
    const Coord& front() const { return (*this)[0]; }
    const Coord& back() const { return (*this)[size() - 1]; }

    iterator begin() { return room_.squares; }
    iterator end() { return room_.squares + size_; }
    const_iterator begin() const { return room_.squares; }
    const_iterator end() const { return room_.squares + size_; }

    friend bool operator==(const SquareList& a, const SquareList& b) {
        if (a.size_ != b.size_) return false;
        for (int i = 0; i < a.size_; ++i) {
            if (a.room_.squares[i] != b.room_.squares[i]) return false;
        }
        return true;
    }

private:
    // Room for the entries, which are set up only as far as the list
    // reaches: a list is made for every placement tried, and clearing all of
    // its room first would cost more than filling it.
    union Room {
        Room() {}
        Coord squares[kCapacity];
    };

    Room room_;
    int size_ = 0;
};

}  // namespace seawrangler
