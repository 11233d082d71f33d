#include "document/KeyCodeTable.h"

#include <QCoreApplication>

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
    // Letters and digits read the same in every language; the named keys are translated as they are shown.
    //: A key of the keyboard, as a scan key.
    rows[36] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Space Key"), 32};
    //: A key of the keyboard, as a scan key.
    rows[37] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Enter"), 13};
    //: A key of the keyboard, as a scan key.
    rows[38] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Tab"), 9};
    //: A key of the keyboard, as a scan key.
    rows[39] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Shift"), 16};
    //: A key of the keyboard, as a scan key.
    rows[40] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Backspace"), 8};
    //: A key of the keyboard, as a scan key.
    rows[41] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Left Arrow"), 37};
    //: A key of the keyboard, as a scan key.
    rows[42] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Right Arrow"), 39};
    //: A key of the keyboard, as a scan key.
    rows[43] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Up Arrow"), 38};
    //: A key of the keyboard, as a scan key.
    rows[44] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Down Arrow"), 40};
    //: A click of the mouse or a touch of the screen, as the scan key.
    rows[45] = {QT_TRANSLATE_NOOP("KeyCodeTable", "Left Click"), KeyCodeTable::ClickCode};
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
    return isValidRow(index) && m_rows[index].caption
               ? QCoreApplication::translate("KeyCodeTable", m_rows[index].caption)
               : QString();
}
