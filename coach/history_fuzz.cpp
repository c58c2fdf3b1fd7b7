// Fuzz target for the history reader: the input is read as the text of a history file, and
// every record it gives must come back equal when it is written as a line and read again.
// Nothing may read outside the input, and no line may stop the reader.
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
    for (const HistoryRecord& r : records) {
        std::vector<HistoryRecord> again;
        HistoryParse back = history_parse(history_head() + history_format(r), &again);
        if (back.skipped != 0 || again.size() != 1 || !(again[0] == r))
            std::abort();
    }
    return 0;
}
