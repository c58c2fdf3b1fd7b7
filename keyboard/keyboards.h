// The keyboards to learn on: the PC keyboard built into the program, and the others read from
// the keyboards folder of the program's data directory (<name>.kbd, built on <board>.board).
// Choosing one rebuilds the key tables and the diagram's geometry from its data.
// Layer: keyboard. Uses keyboard/keys.h, keyboard/layout_file.h, platform/files.h.
#pragma once

#include <string>
#include <vector>

#include "keyboard/layout_file.h"

constexpr const char* KEYBOARD_DEFAULT = "pc";
constexpr const char* KEYBOARD_FOLDER = "keyboards/"; // in the program's data directory
constexpr std::size_t KEYBOARD_FILE_MAX = 65536;      // bytes; a longer file is refused

// A keyboard there is, for lists.
struct KeyboardName {
    std::string name;
    std::string description; // code page 437
};

// The keyboards there are: the PC keyboard first, then every keyboard of the data directory
// whose files read whole, by name. *unreadable, when given, gets a line for each other file
// of the keyboards folder saying why it is not there.
std::vector<KeyboardName> keyboard_names(std::vector<std::string>* unreadable = nullptr);
// Finds the keyboard a person named: a name of the list in any letter case ("US-Dvorak"), or
// the end after the "-" of exactly one name ("dvorak" for us-dvorak). 0 with its name in
// *name when its files read whole; -1 with *why saying what is wrong: no such keyboard (the
// names there are listed), more than one, or a file missing or damaged (the file and why).
int keyboard_resolve(const char* typed, std::string* name, std::string* why);
// Reads the named keyboard into *layout without choosing it: 0, or -1 with *why saying what
// is wrong (no such keyboard, a file missing or damaged).
int keyboard_read(const char* name, KeyboardLayout* layout, std::string* why);
// Makes the named keyboard current: 0; -1 when there is none of that name or its files are
// damaged, the current keyboard then staying as it was (*why, when given, says why).
int keyboard_choose(const char* name, std::string* why = nullptr);
// The name of the current keyboard ("pc" at start).
const char* keyboard_current();
// The language of the current keyboard's course and words ("en", "de", "fr").
const char* keyboard_language();
