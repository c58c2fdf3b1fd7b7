// Context help. At start-up the text file VKLM.HLP is looked for (current directory, PATH,
// start-up directory, the program's data directory) and the index VKLM.HDX beside it is read
// into memory. A request looks the key up, reads the topic from its byte offset in the text
// file 79 bytes at a time, re-flows it to the window's width and pages it with PgDn and Esc.
//
// Index lines are taken by their byte count, never as C strings: a field runs to its NUL byte
// or to the end of the bytes read, so a line without NUL bytes, a line cut at 511 bytes or an
// empty file only gives empty or odd fields, never a read past the line.
// Layer: help. Uses toolkit/windows.h, toolkit/screen.h, platform/files.h, help/paths.h,
// toolkit/settings.h (start-up directory), toolkit/hooks.h and help/critical.h (what the
// toolkit is handed).
#include "help/help.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "help/critical.h"
#include "help/paths.h"
#include "platform/files.h"
#include "toolkit/hooks.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"
#include "toolkit/windows.h"

HelpIndex g_help;

const char* const HELP_FLOPPY_MESSAGE[] = {
    "",
    "",
    "Help files could not be found on the current floppy",
    "disk.  place the diskette containing the .HDX and",
    "the .HLP in the current disk drive. ",
    nullptr,
};

const char* const HELP_DIRECTORY_MESSAGE[] = {
    "",
    "",
    "Help files could not be found in current directory.",
    "the .EXE, .HLP, and .HDX files should all     ",
    "be in the same directory.  You should be in that   ",
    "directory when you run Keyloom.",
    nullptr,
};

const char* const HELP_NO_HELP_MESSAGE[] = {
    "",
    "",
    "No help available at this point",
    nullptr,
};

namespace {

constexpr const char* HELP_BASE_NAME = "VKLM";
constexpr const char* HELP_TEXT_EXT = ".HLP";
constexpr const char* HELP_INDEX_EXT = ".HDX";
constexpr const char* HELP_DEFAULT_WINDOW = "HELP01";
constexpr const char* HELP_ERROR_TITLE = " Help error message ";
constexpr const char* HELP_PAGE_PROMPT = "PgDn to continue, ESC to Exit";
constexpr const char* HELP_END_PROMPT = "End of HELP, Press any key";

bool help_data_override = false; // tests: search help_data_dir instead of the program's own
std::string help_data_dir;

// Closes the text file on every way out of a request, the unwinding of a shutdown included.
struct HelpFile {
    DosFile* file = nullptr;
    ~HelpFile()
    {
        if (file != nullptr)
            dos_close(file);
    }
};

bool help_is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char* help_copy(const char* from, int length)
{
    char* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (copy != nullptr) {
        std::memcpy(copy, from, static_cast<std::size_t>(length));
        copy[length] = '\0';
    }
    return copy;
}

void help_free_topic(HelpTopic* topic)
{
    std::free(topic->key);
    std::free(topic->title);
    std::free(topic->window);
    *topic = HelpTopic{};
}

const char* help_text_or_empty(const char* text)
{
    return text != nullptr ? text : "";
}

// A decimal number after optional white space and a sign, up to the first other character.
// The digits are summed in 32 bits with wrap-around; callers narrow it to their width.
std::uint32_t help_parse_number(const char* text, int length)
{
    int i = 0;
    while (i < length && help_is_space(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    return negative ? 0u - value : value;
}

// The directory to look in, with the separator a file name needs after it ("" stays "").
std::string help_directory_prefix(std::string dir)
{
    if (!dir.empty()) {
        char last = dir.back();
        if (last != '\\' && last != '/' && last != ':')
            dir += '\\';
    }
    return dir;
}

// True when the file opens as a regular, readable file.
bool help_usable(const std::string& path)
{
    DosFile* file = dos_open(path.c_str(), DosMode::READ_TEXT);
    if (file == nullptr)
        return false;
    dos_close(file);
    return true;
}

// The directory prefix (see help_directory_prefix) when dir holds both help files as regular,
// readable files, else nothing: a text file without its index, or either one unreadable or no
// regular file, does not stop the search. Paths are as long as the host takes.
bool help_probe(const std::string& dir, std::string* prefix)
{
    std::string candidate = help_directory_prefix(dir);
    if (!help_usable(candidate + HELP_BASE_NAME + HELP_TEXT_EXT) ||
        !help_usable(candidate + HELP_BASE_NAME + HELP_INDEX_EXT))
        return false;
    *prefix = candidate;
    return true;
}

// Where the help files are: the current directory, each PATH directory in order, the start-up
// directory, then the program's data directory; the first that holds a usable pair. Stores
// the directory prefix; false when none holds them.
bool help_search(std::string* prefix)
{
    if (help_probe(dos_current_directory(), prefix))
        return true;
    std::string path = dos_path_variable();
    char separator = dos_path_separator();
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find(separator, start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start && help_probe(path.substr(start, end - start), prefix))
            return true;
        start = end + 1;
    }
    if (help_probe(g_program.startup_path, prefix))
        return true;
    std::string data = help_data_override ? help_data_dir : dos_data_directory();
    return !data.empty() && help_probe(data, prefix);
}

// The start-up directory with a backslash after it, where the files are expected when the
// search found nothing.
std::string help_startup_directory()
{
    std::string dir = g_program.startup_dir;
    if (!dir.empty() && dir.back() != '\\')
        dir += '\\'; // none recorded: the current directory, not the root
    return dir;
}

void help_show_missing(const char* window)
{
    show_help_message(current_drive() <= 1 ? HELP_FLOPPY_MESSAGE : HELP_DIRECTORY_MESSAGE, window);
}

// The window a topic is shown in: the topic's own, else the caller's, else "HELP01". A name
// the window table does not hold counts as none.
const char* help_topic_window(const HelpTopic& topic, const char* caller)
{
    if (topic.window != nullptr && topic.window[0] != '\0' && win_find(topic.window) != nullptr)
        return topic.window;
    if (caller != nullptr && caller[0] != '\0' && win_find(caller) != nullptr)
        return caller;
    return HELP_DEFAULT_WINDOW;
}

HelpPage help_page_sink(void* context, const char* line)
{
    return page_help_line(static_cast<HelpPager*>(context), line);
}

int help_find(const char* text, int length, char c)
{
    for (int i = 0; i < length; ++i)
        if (text[i] == c)
            return i;
    return -1;
}

int help_find_end_mark(const char* text, int length)
{
    for (int i = 0; i + 1 < length; ++i)
        if (text[i] == '@' && text[i + 1] == '@')
            return i;
    return -1;
}

// Where the next line is cut off the front of the buffer, or 0 when no line is complete yet.
// A paragraph break gives the text before it (then the break itself, a blank row); the end mark
// gives the text before it (then the mark with the rest of its line); a buffer longer than the
// window is cut after its last blank within W - 2 characters, or hard at W - 2.
int help_cut_length(HelpLayout* layout)
{
    int length = layout->length;
    int feed = help_find(layout->text, length, '\n');
    if (feed >= 0)
        return feed > 0 ? feed : 1;
    int mark = help_find_end_mark(layout->text, length);
    if (mark >= 0)
        return mark > 0 ? mark : length;
    if (length <= layout->width)
        return 0;
    int limit = layout->width - 2;
    for (int q = limit < length - 1 ? limit : length - 1; q >= 1; --q)
        if (help_is_space(layout->text[q]))
            return q + 1;
    ++layout->hard_cuts;
    return limit >= 1 ? limit : 1;
}

// Hands the first n characters of the buffer to the sink and removes them.
void help_emit(HelpLayout* layout, int n)
{
    char line[HELP_TEXT_BUFFER];
    std::memcpy(line, layout->text, static_cast<std::size_t>(n));
    line[n] = '\0';
    layout->length -= n;
    std::memmove(layout->text, layout->text + n, static_cast<std::size_t>(layout->length));
    layout->state = layout->sink != nullptr            ? layout->sink(layout->context, line)
                    : line[0] == '@' && line[1] == '@' ? HelpPage::ENDED
                                                       : HelpPage::CONTINUE;
}

void help_cut_lines(HelpLayout* layout)
{
    while (layout->state == HelpPage::CONTINUE) {
        int n = help_cut_length(layout);
        if (n == 0)
            break;
        help_emit(layout, n);
    }
}

void help_forget_index()
{
    for (HelpTopic& topic : g_help.topics)
        help_free_topic(&topic);
    g_help = HelpIndex{};
}

} // namespace

void help_reset()
{
    help_forget_index();
    help_data_override = false;
    help_data_dir.clear();
}

void help_set_data_directory(const char* dir)
{
    help_data_override = dir != nullptr;
    help_data_dir = dir != nullptr ? dir : "";
}

void help_index_header(const char* line, int length)
{
    int nul = help_find(line, length, '\0');
    std::uint32_t count = nul >= 0 ? help_parse_number(line + nul + 1, length - nul - 1) : 0;
    g_help.count = static_cast<std::int16_t>(static_cast<std::uint16_t>(count));
}

// Four fields, each ended by a NUL byte. A field that reaches the end of the bytes read takes
// them all (so a window name ended by the line feed keeps it and names no window); fields
// after that are empty.
void help_index_record(const char* line, int length)
{
    if (g_help.loaded < HELP_MAX_TOPICS)
        ++g_help.loaded;
    HelpTopic* topic = &g_help.topics[g_help.loaded];
    help_free_topic(topic);
    const char* field[4];
    int field_length[4];
    int pos = 0;
    for (int i = 0; i < 4; ++i) {
        int nul = help_find(line + pos, length - pos, '\0');
        int end = nul >= 0 ? pos + nul : length;
        field[i] = line + pos;
        field_length[i] = end - pos;
        pos = end < length ? end + 1 : length;
    }
    topic->key = help_copy(field[0], field_length[0]);
    topic->offset = static_cast<std::int32_t>(help_parse_number(field[1], field_length[1]));
    topic->title = help_copy(field[2], field_length[2]);
    topic->window = help_copy(field[3], field_length[3]);
}

void read_help_index(DosFile* file)
{
    char line[HELP_LINE_MAX + 1];
    int length = dos_read_line(file, line, sizeof line);
    if (length == 0)
        return; // an empty file: no count, no topics
    help_index_header(line, length);
    while ((length = dos_read_line(file, line, sizeof line)) > 0)
        help_index_record(line, length);
}

void locate_help_files()
{
    help_forget_index();
    std::string dir;
    if (help_search(&dir))
        errno = 0; // the failed probes of the search are nothing to report
    else
        dir = help_startup_directory();
    std::string text_path = dir + HELP_BASE_NAME + HELP_TEXT_EXT;
    std::string index_path = dir + HELP_BASE_NAME + HELP_INDEX_EXT;

    DosFile* index = dos_open(index_path.c_str(), DosMode::READ_TEXT);
    if (index == nullptr) {
        g_help.state = HelpState::INDEX_MISSING;
        return;
    }
    read_help_index(index);
    dos_close(index);
    DosFile* text = dos_open(text_path.c_str(), DosMode::READ_TEXT);
    if (text == nullptr) {
        g_help.state = HelpState::TEXT_MISSING;
        return;
    }
    g_help.text_path = text_path;
    dos_close(text);
    g_help.state = HelpState::READY;
}

// Only the topics the header counts and the file held are searched; the first equal key wins.
int help_topic_number(const char* key)
{
    if (key == nullptr)
        return 0;
    int last = g_help.count < g_help.loaded ? g_help.count : g_help.loaded;
    for (int number = 1; number <= last; ++number) {
        const char* candidate = help_text_or_empty(g_help.topics[number].key);
        std::size_t i = 0;
        for (; key[i] != '\0' && candidate[i] != '\0'; ++i) {
            char c =
                key[i] >= 'a' && key[i] <= 'z' ? static_cast<char>(key[i] - 'a' + 'A') : key[i];
            if (c != candidate[i])
                break;
        }
        if (key[i] == '\0' && candidate[i] == '\0')
            return number;
    }
    return 0;
}

// A topic whose offset cannot be reached (a negative one) counts as no topic.
int find_help_topic(const char* key, DosFile* file)
{
    int number = help_topic_number(key);
    if (number == 0)
        return 0;
    int error = errno;
    if (dos_seek(file, g_help.topics[number].offset) != 0) {
        errno = error; // a bad index entry is not the student's failure to report
        return 0;
    }
    return number;
}

void show_help(const char* key, const char* window)
{
    if (g_help.state == HelpState::INDEX_MISSING) {
        help_show_missing(window);
        return;
    }
    HelpFile text;
    text.file = dos_open(g_help.text_path.c_str(), DosMode::READ_TEXT);
    if (text.file == nullptr) {
        help_show_missing(window);
        g_help.state = HelpState::TEXT_MISSING;
        return;
    }
    int topic = find_help_topic(key, text.file);
    if (topic != 0)
        show_help_topic(window, topic, text.file);
    else
        show_help_message(HELP_NO_HELP_MESSAGE, window);
}

// A topic that runs into the end of the file without its end mark still shows all its text.
void help_hooks_install()
{
    g_toolkit_hooks.help = show_help;
    g_toolkit_hooks.critical_text = critical_waiting_text;
    g_toolkit_hooks.critical_shown = critical_shown;
}

void show_help_topic(const char* window, int topic, DosFile* file)
{
    if (topic < 1 || topic > g_help.loaded)
        return;
    const HelpTopic& entry = g_help.topics[topic];
    const char* name = help_topic_window(entry, window);
    win_open(name);
    if (entry.title != nullptr && entry.title[0] != '\0')
        win_title(name, entry.title);
    const WindowDef* def = win_find(name);
    HelpPager pager;
    pager.window = name;
    pager.height = def->height;
    HelpLayout layout;
    help_layout_start(&layout, def->width, help_page_sink, &pager);
    char piece[HELP_PIECE_MAX + 1];
    HelpPage state = HelpPage::CONTINUE;
    while (state == HelpPage::CONTINUE) {
        int length = dos_read_line(file, piece, sizeof piece);
        state =
            length > 0 ? help_layout_piece(&layout, piece, length) : help_layout_finish(&layout);
    }
    if (state != HelpPage::QUIT) {
        win_footer(name, HELP_END_PROMPT);
        key_get();
    }
    win_close(name);
}

// A full window waits for PgDn (go on) or Esc (end the topic); every other key is ignored.
HelpPage page_help_line(HelpPager* pager, const char* line)
{
    if (line[0] == '@' && line[1] == '@')
        return HelpPage::ENDED;
    win_print_at(pager->window, pager->row, 1, line);
    if (++pager->row < pager->height)
        return HelpPage::CONTINUE;
    win_footer(pager->window, HELP_PAGE_PROMPT);
    KeyCode key;
    do
        key = key_get();
    while (key != KEY_PGDN && key != KEY_ESC);
    win_clear(pager->window);
    pager->row = 0;
    return key == KEY_PGDN ? HelpPage::CONTINUE : HelpPage::QUIT;
}

void show_help_message(const char* const* list, const char* window)
{
    const char* name = window != nullptr && window[0] != '\0' && win_find(window) != nullptr
                           ? window
                           : HELP_DEFAULT_WINDOW;
    win_open(name);
    win_title(name, HELP_ERROR_TITLE);
    for (; *list != nullptr; ++list)
        win_center(name, *list);
    win_footer(name, HELP_END_PROMPT);
    key_get();
    win_close(name);
}

void help_layout_start(HelpLayout* layout, int width, HelpLineSink sink, void* context)
{
    *layout = HelpLayout{};
    layout->width = width;
    layout->sink = sink;
    layout->context = context;
}

// A piece that ends a line joins the next one with a blank (none when it ends in a blank
// already); a line feed on its own stays as a paragraph break. NUL bytes read as blanks.
HelpPage help_layout_piece(HelpLayout* layout, const char* piece, int length)
{
    if (layout->state != HelpPage::CONTINUE)
        return layout->state;
    int room = HELP_TEXT_BUFFER - 1 - layout->length;
    if (length > room)
        length = room; // never with a window of at most 78 columns: B holds W + 79 at most
    char* added = layout->text + layout->length;
    for (int i = 0; i < length; ++i)
        added[i] = piece[i] == '\0' ? ' ' : piece[i];
    if (length > 1 && added[length - 1] == '\n') {
        if (added[length - 2] == ' ')
            --length;
        else
            added[length - 1] = ' ';
    }
    layout->length += length;
    for (int i = 0; i < layout->length; ++i)
        if (layout->text[i] == '\t')
            layout->text[i] = ' ';
    help_cut_lines(layout);
    return layout->state;
}

HelpPage help_layout_finish(HelpLayout* layout)
{
    help_cut_lines(layout);
    if (layout->state == HelpPage::CONTINUE && layout->length > 0) {
        bool blank = true;
        for (int i = 0; i < layout->length; ++i)
            blank = blank && help_is_space(layout->text[i]);
        if (!blank)
            help_emit(layout, layout->length);
    }
    if (layout->state == HelpPage::CONTINUE)
        layout->state = HelpPage::ENDED;
    return layout->state;
}
