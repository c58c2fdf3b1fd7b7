// Path helpers: a DOS path split into drive, directory, base name and extension and joined
// again, every part copied within its destination's size; and the current drive.
// Layer: help. Uses nothing above the standard library.
#include "help/paths.h"

#include <cstring>

namespace {

constexpr int PATH_DRIVE_SIZE = 3; // letter, colon, NUL
constexpr int PATH_PART_SIZE = 80; // directory, base name, extension

int paths_drive_override = -1; // -1: the host's drive

// Copies length bytes of from into dest of size bytes, cut to fit and always terminated.
void paths_copy(char* dest, int size, const char* from, std::size_t length)
{
    if (dest == nullptr)
        return;
    std::size_t room = static_cast<std::size_t>(size - 1);
    if (length > room)
        length = room;
    std::memcpy(dest, from, length);
    dest[length] = '\0';
}

// Appends part to dest (used bytes so far in *used), cut at dest_size - 1.
void paths_append(char* dest, int dest_size, int* used, const char* part)
{
    if (part == nullptr)
        return;
    while (*part != '\0' && *used < dest_size - 1)
        dest[(*used)++] = *part++;
    dest[*used] = '\0';
}

} // namespace

int split_path(const char* path, char* drive, char* dir, char* name, char* ext)
{
    if (path == nullptr)
        path = "";
    int flags = 0;
    if (std::strpbrk(path, "*?") != nullptr)
        flags |= PATH_HAS_WILDCARDS;
    std::size_t drive_length = path[0] != '\0' && path[1] == ':' ? 2 : 0;
    const char* rest = path + drive_length;
    const char* last_slash = nullptr;
    for (const char* p = rest; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/')
            last_slash = p;
    const char* base = last_slash != nullptr ? last_slash + 1 : rest;
    const char* dot = std::strrchr(base, '.');
    const char* end = base + std::strlen(base);
    const char* base_end = dot != nullptr ? dot : end;
    if (drive_length > 0)
        flags |= PATH_HAS_DRIVE;
    if (base > rest)
        flags |= PATH_HAS_DIRECTORY;
    if (base_end > base)
        flags |= PATH_HAS_NAME;
    if (dot != nullptr)
        flags |= PATH_HAS_EXTENSION;
    paths_copy(drive, PATH_DRIVE_SIZE, path, drive_length);
    paths_copy(dir, PATH_PART_SIZE, rest, static_cast<std::size_t>(base - rest));
    paths_copy(name, PATH_PART_SIZE, base, static_cast<std::size_t>(base_end - base));
    paths_copy(ext, PATH_PART_SIZE, base_end, static_cast<std::size_t>(end - base_end));
    return flags;
}

void make_path(char* dest, int dest_size, const char* drive, const char* dir, const char* name,
               const char* ext)
{
    if (dest == nullptr || dest_size <= 0)
        return;
    int used = 0;
    dest[0] = '\0';
    paths_append(dest, dest_size, &used, drive);
    paths_append(dest, dest_size, &used, dir);
    paths_append(dest, dest_size, &used, name);
    paths_append(dest, dest_size, &used, ext);
}

// Every drive of this host is its one file system, reported as C:.
int current_drive()
{
    return paths_drive_override >= 0 ? paths_drive_override : 2;
}

void paths_set_drive(int drive)
{
    paths_drive_override = drive;
}
