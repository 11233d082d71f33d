#include "document/KeyCodeTable.h"

namespace {
constexpr std::array<KeyCodeTable::Row, KeyCodeTable::RowCount> standardRows()
{
    std::array<KeyCodeTable::Row, KeyCodeTable::RowCount> rows{};
    constexpr const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    constexpr const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 10; ++i)
        rows[i] = {digits[i], qint16(48 + i)};
    for (int i = 0; i < 26; ++i)
        rows[10 + i] = {letters[i], qint16(65 + i)};
    rows[36] = {"Space Key", 32};
    rows[37] = {"Enter", 13};
    rows[38] = {"Tab", 9};
    rows[39] = {"Shift", 16};
    rows[40] = {"Backspace", 8};
    rows[41] = {"Left Arrow", 37};
    rows[42] = {"Right Arrow", 39};
    rows[43] = {"Up Arrow", 38};
    rows[44] = {"Down Arrow", 40};
    rows[45] = {"Left Click", KeyCodeTable::ClickCode};
    return rows;
}
} // namespace

void KeyCodeTable::fill()
{
    m_rows = standardRows();
    m_filled = true;
}

qint16 KeyCodeTable::code(int index) const
{
    return isValidRow(index) ? m_rows[index].code : 0;
}

QString KeyCodeTable::caption(int index) const
{
    return isValidRow(index) && m_rows[index].caption ? QString::fromLatin1(m_rows[index].caption) : QString();
}
