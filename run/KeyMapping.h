#pragma once

// The Windows virtual-key code of a Qt key, as desktop files name keys. A key without a code of its own
// is still an input: it gets UnmappedKey, positive and outside the key-code table.
namespace KeyMapping {
constexpr int UnmappedKey = 255;
int virtualKeyCode(int qtKey, bool keypad);
} // namespace KeyMapping
