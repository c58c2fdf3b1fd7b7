// Path helpers: splitting a DOS path into drive, directory, base name and extension, joining
// them again, and the current drive.
// Layer: help. Uses nothing above the standard library.
#pragma once

constexpr int PATH_HAS_DRIVE = 0x10;
constexpr int PATH_HAS_DIRECTORY = 0x08;
constexpr int PATH_HAS_NAME = 0x04;
constexpr int PATH_HAS_EXTENSION = 0x02;
constexpr int PATH_HAS_WILDCARDS = 0x01;

// Splits path; each destination may be nullptr (sizes: drive 3, dir 80, name 80, ext 80).
// Returns the sum of the flags of the parts present.
int split_path(const char* path, char* drive, char* dir, char* name, char* ext);
// Joins the parts (nullptr counts as empty) into dest of dest_size bytes, always terminated.
void make_path(char* dest, int dest_size, const char* drive, const char* dir, const char* name,
               const char* ext);
// The current DOS drive: 0 for A, 1 for B, 2 for C.
int current_drive();
// Tests: make current_drive report this drive (-1: the host's, which is C).
void paths_set_drive(int drive);
