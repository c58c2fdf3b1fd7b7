// The text file viewer: a file of any length shown in a named window, scrolled by line, page
// and sideways, with only a stretch of whole lines held in memory.
// Layer: manual. Uses toolkit/windows.h, toolkit/screen.h, toolkit/boxes.h, platform/files.h.
#pragma once

// Views the file in the window until Esc; 0, or -1 when the file or memory was missing.
// A bare file name not found in the current directory is taken from the data directory.
int view_text_file(const char* window, const char* file_name);
// Copies src into dest expanding tabs to multiples of 8; at most room - 1 characters.
void expand_tabs(char* dest, const char* src, int tab_width, int room);
// The viewer's memory unit n for this much free memory (text area 4n bytes, display line n);
// 0 when there is too little to start.
int view_buffer_unit(long free_memory);
