#pragma once

#include <QString>
#include <array>

// Windows virtual-key codes of the keys the run itself gives a meaning to, whatever the desktop's scan key.
namespace VirtualKey {
constexpr int Ctrl = 17;
constexpr int Alt = 18;
constexpr int Esc = 27;
} // namespace VirtualKey

// The 46 keys a desktop can name as its scan key. Codes are Windows virtual-key codes; -1 is a click or touch.
class KeyCodeTable {
public:
    static constexpr int RowCount = 46;
    static constexpr qint16 ClickCode = -1;
    static constexpr int DefaultRow = 37; // "Enter"

    struct Row {
        const char* caption;
        qint16 code;
    };

    // Start-up fills the table once; before that every row is empty.
    void fill();
    bool isFilled() const { return m_filled; }
    static bool isValidRow(int index) { return index >= 0 && index < RowCount; }
    qint16 code(int index) const;
    QString caption(int index) const;

private:
    std::array<Row, RowCount> m_rows{};
    bool m_filled = false;
};
