// The keyboards to learn on. The PC keyboard is always there, built in (keys_pc_layout), so a
// program without its data directory still teaches on it; a pc.kbd in the data directory is
// the same text and is not read. Every other keyboard is read whole from its two files each
// time it is chosen or listed: they are small, and a file changed or damaged meanwhile is
// then seen at once. Nothing is chosen half: the tables change only after both files read.
// Layer: keyboard. Uses keyboard/keys.h, keyboard/layout_file.h, platform/files.h.
#include "keyboard/keyboards.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "keyboard/keys.h"
#include "platform/files.h"

namespace {

// The whole of a data file of the keyboards folder; false with *why when it cannot be had.
bool keyboard_file_text(const std::string& file, std::string* text, std::string* why)
{
    std::string dir = dos_data_directory();
    DosFile* in = dir.empty()
                      ? nullptr
                      : dos_open((dir + KEYBOARD_FOLDER + file).c_str(), DosMode::READ_BINARY);
    if (in == nullptr) {
        *why = file + ": not found in the keyboards folder";
        return false;
    }
    if (dos_read_small(in, KEYBOARD_FILE_MAX, text) == DosSmallRead::LONGER) {
        *why = file + ": longer than a keyboard file may be";
        return false;
    }
    return true;
}

std::string keyboard_error_text(const LayoutError& error)
{
    char text[160];
    layout_error_text(error, text, sizeof text);
    return text;
}

// The names of the keyboard files (the PC keyboard's first), as they stand in the folder,
// whether they read or not.
std::vector<std::string> keyboard_file_names()
{
    std::vector<std::string> names{KEYBOARD_DEFAULT};
    std::string dir = dos_data_directory();
    if (dir.empty())
        return names;
    for (const std::string& file : dos_folder_files(dir + KEYBOARD_FOLDER, ".kbd")) {
        std::string name = file.substr(0, file.size() - 4);
        if (name != KEYBOARD_DEFAULT)
            names.push_back(name);
    }
    return names;
}

std::string keyboard_lower(const char* text)
{
    std::string lower;
    for (const char* c = text; *c != '\0'; ++c)
        lower += *c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c;
    return lower;
}

bool keyboard_ends_with(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file name that is wanted in any letter case, else the only one that ends in "-" and
// wanted; "" for none, *endings then holding every name that ends so.
std::string keyboard_match(const std::vector<std::string>& files, const std::string& wanted,
                           std::vector<std::string>* endings)
{
    for (const std::string& file : files)
        if (keyboard_lower(file.c_str()) == wanted)
            return file;
    for (const std::string& file : files)
        if (keyboard_ends_with(keyboard_lower(file.c_str()), "-" + wanted))
            endings->push_back(file);
    return endings->size() == 1 ? endings->front() : "";
}

std::string keyboard_list_text()
{
    std::string list;
    for (const KeyboardName& k : keyboard_names())
        list += (list.empty() ? "" : ", ") + k.name;
    return list;
}

} // namespace

int keyboard_read(const char* name, KeyboardLayout* layout, std::string* why)
{
    std::string ignored;
    std::string& reason = why != nullptr ? *why : ignored;
    if (name == nullptr || !layout_name_valid(name)) {
        reason = "no keyboard of that name";
        return -1;
    }
    if (std::strcmp(name, KEYBOARD_DEFAULT) == 0) {
        *layout = keys_pc_layout();
        return 0;
    }
    std::string keyboard;
    std::string board;
    LayoutError error;
    if (!keyboard_file_text(std::string(name) + ".kbd", &keyboard, &reason))
        return -1;
    if (!layout_read_keyboard(keyboard, layout, &error)) {
        std::snprintf(error.file, sizeof error.file, "%s.kbd", name);
        reason = keyboard_error_text(error);
        return -1;
    }
    if (std::strcmp(layout->name, name) != 0) {
        reason = std::string(name) + ".kbd: its name line names another keyboard";
        return -1;
    }
    if (!keyboard_file_text(std::string(layout->board) + ".board", &board, &reason))
        return -1;
    if (!layout_read_board(board, layout, &error)) {
        reason = keyboard_error_text(error);
        return -1;
    }
    return 0;
}

int keyboard_choose(const char* name, std::string* why)
{
    // A layout is some kilobytes: it lives on the heap for the moment it is needed.
    auto layout = std::make_unique<KeyboardLayout>();
    if (keyboard_read(name, layout.get(), why) != 0)
        return -1;
    keys_install(*layout);
    return 0;
}

std::vector<KeyboardName> keyboard_names(std::vector<std::string>* unreadable)
{
    const KeyboardLayout& pc = keys_pc_layout();
    std::vector<KeyboardName> names{
        {pc.name, pc.description}
    };
    auto layout = std::make_unique<KeyboardLayout>();
    std::vector<std::string> files = keyboard_file_names();
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::string why;
        if (keyboard_read(files[i].c_str(), layout.get(), &why) == 0)
            names.push_back({layout->name, layout->description});
        else if (unreadable != nullptr)
            unreadable->push_back(why.rfind(files[i] + ".", 0) == 0 ? why
                                                                    : files[i] + ".kbd: " + why);
    }
    // By name, the PC keyboard kept first ("us-colemak.kbd" sorts before "us.kbd").
    std::sort(names.begin() + 1, names.end(),
              [](const KeyboardName& a, const KeyboardName& b) { return a.name < b.name; });
    return names;
}

int keyboard_resolve(const char* typed, std::string* name, std::string* why)
{
    std::vector<std::string> endings;
    std::string file = keyboard_match(keyboard_file_names(), keyboard_lower(typed), &endings);
    if (file.empty() && endings.size() > 1) {
        *why = "it could be any of " + endings[0];
        for (std::size_t i = 1; i < endings.size(); ++i)
            *why += (i + 1 == endings.size() ? " and " : ", ") + endings[i];
        return -1;
    }
    if (file.empty()) {
        *why = "no keyboard of that name; the keyboards are " + keyboard_list_text();
        return -1;
    }
    auto layout = std::make_unique<KeyboardLayout>();
    std::string reason;
    if (keyboard_read(file.c_str(), layout.get(), &reason) != 0) {
        *why = reason;
        return -1;
    }
    *name = layout->name;
    return 0;
}

const char* keyboard_current()
{
    return g_keyboard.name;
}

const char* keyboard_language()
{
    return g_keyboard.language;
}
