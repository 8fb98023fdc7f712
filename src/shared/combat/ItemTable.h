// A compile-time index over a table of per-item rows, for tables in which most items have no row.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

// `Row` names its item in an `Item` field. The rows must outlive the table.
template <typename Row>
class ItemTable {
public:
    constexpr ItemTable() = default;

    constexpr explicit ItemTable(std::span<const Row> rows) {
        for (const Row& row : rows) Add(row);
    }

    // Replaces the item's earlier row. A row for no item, or for one outside the catalogue, is ignored.
    constexpr void Add(const Row& row) {
        const auto index = static_cast<std::size_t>(row.Item);
        if (row.Item != ItemId::None && index < _rows.size()) _rows[index] = &row;
    }

    // Null for an item without a row. Any byte is a safe argument.
    constexpr const Row* Get(ItemId item) const {
        const auto index = static_cast<std::size_t>(item);
        return index < _rows.size() ? _rows[index] : nullptr;
    }

private:
    std::array<const Row*, ItemIdCount> _rows{};
};

}  // namespace OstrelKethra::Shared
