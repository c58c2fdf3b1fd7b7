// Fuzz target for the history reader: the input is read as the text of a history file, and
// every record it gives must come back equal when it is written as a line and read again. The
// same text read in pieces (of 1 to 61 bytes, as its first byte says) must read as it does
// whole. Nothing may read outside the input, and no line may stop the reader.
// Layer: coach. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "coach/history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<HistoryRecord> records;
    HistoryParse how = history_parse(text, &records);
    if (how.read != HistoryRead::READ && !records.empty())
        std::abort(); // a file that is not ours gives no records
    if (size > 0) {
        std::size_t step = 1 + data[0] % 61;
        HistoryReader reader;
        std::vector<HistoryRecord> pieces;
        for (std::size_t at = 0; at < size; at += step)
            history_read_piece(&reader, text.substr(at, step), &pieces);
        HistoryParse in_pieces = history_read_end(&reader, &pieces);
        if (pieces != records || in_pieces.skipped != how.skipped || in_pieces.read != how.read)
            std::abort();
    }
    for (const HistoryRecord& r : records) {
        std::vector<HistoryRecord> again;
        HistoryParse back = history_parse(history_head() + history_format(r), &again);
        if (back.skipped != 0 || again.size() != 1 || !(again[0] == r))
            std::abort();
    }
    return 0;
}
