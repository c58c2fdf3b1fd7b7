// Keys by name for scripted flows through menus and fields, each pressed a tenth of a second
// after the one before, as a quick typist would: the screens drain type-ahead when they start
// (and the field editors flush it), and a key still on its way is never taken by that.
// Layer: tests. Uses platform/virtual_backend.h.
#pragma once

#include <cstdint>
#include <vector>

namespace press {

// One key: a character byte, or 0 and the scan code of an extended key.
struct Key {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;
};

constexpr std::uint32_t GAP = 10; // hundredths between two keys

constexpr Key ch(char c)
{
    return Key{static_cast<std::uint8_t>(c), 0};
}

constexpr Key ext(std::uint8_t scan_code)
{
    return Key{0, scan_code};
}

constexpr Key ENTER = ch('\r'), ESC = ch('\x1b'), BACKSPACE = ch('\b'), SPACE = ch(' ');
constexpr Key UP = ext(72), DOWN = ext(80), LEFT = ext(75), RIGHT = ext(77), HOME = ext(71),
              END = ext(79), PGUP = ext(73), PGDN = ext(81), INS = ext(82), DEL = ext(83),
              CTRL_HOME = ext(119), CTRL_END = ext(117), F1 = ext(59), F2 = ext(60), F3 = ext(61),
              F4 = ext(62);

// Appends the keys to the script, GAP hundredths apart.
void keys(const std::vector<Key>& keys);

} // namespace press
