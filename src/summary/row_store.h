// The texts behind the summary's list items.
#pragma once

#include "common/memory.h"
#include "hostapi/text_buffer.h"
#include "hostapi/win32.h"

#include <array>

inline constexpr size_t kMaxSummaryRows = 128;
inline constexpr size_t kSummaryColumns = 2;

template <class Char>
using SummaryCell = TextBuffer<Char, 256>;

// The label and the value, indexed by sub-item.
template <class Char>
using SummaryRow = std::array<std::unique_ptr<SummaryCell<Char>>, kSummaryColumns>;

// Slot i belongs to list item i, which carries the slot's address as its data.
template <class Char>
class RowStore {
public:
    // The slot, with two empty texts. Null beyond the last slot, or when memory is short.
    SummaryRow<Char>* Open(size_t index)
    {
        if (!m_pRows)
            m_pRows = MakeOwned<Rows>();
        if (!m_pRows || index >= kMaxSummaryRows)
            return nullptr;
        SummaryRow<Char>& row = (*m_pRows)[index];
        for (auto& cell : row)
            cell = MakeOwned<SummaryCell<Char>>();
        return row[0] && row[1] ? &row : nullptr;
    }

    // Null unless the item's data names one of this store's rows.
    [[nodiscard]] const SummaryCell<Char>* Find(LPARAM itemData, size_t column) const
    {
        if (!m_pRows || column >= kSummaryColumns)
            return nullptr;
        for (const SummaryRow<Char>& row : *m_pRows) {
            if (reinterpret_cast<LPARAM>(&row) == itemData)
                return row[column].get();
        }
        return nullptr;
    }

    void Release() { m_pRows.reset(); }

private:
    using Rows = std::array<SummaryRow<Char>, kMaxSummaryRows>;

    std::unique_ptr<Rows> m_pRows;
};
