// A board as a screen reader finds it: a table of ten rows and ten columns,
// headed A to J and 1 to 10, whose cells are the squares, each named by what
// it shows. The cursor's square is the table's focused cell.
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "core/Coord.h"
#include "ui/BoardBox.h"

namespace seawrangler {

class AccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleBoard(BoardBox* board);
    ~AccessibleBoard() override;

    BoardBox* Board() const;
    QAccessibleInterface* Square(Coord square) const;
    QAccessibleInterface* Header(Qt::Orientation orientation, int index) const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kBoardSize; }
    int rowCount() const override { return kBoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    static constexpr int kSquares = kBoardSize * kBoardSize;
    static constexpr int kHeaders = 2 * kBoardSize;

    QAccessible::Id HeaderId(Qt::Orientation orientation, int index) const;

    // Made when first asked for; the accessibility cache owns them.
    mutable std::array<QAccessible::Id, kSquares> squares_{};
    mutable std::array<QAccessible::Id, kHeaders> headers_{};
};

}  // namespace seawrangler
