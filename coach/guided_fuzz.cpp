// Fuzz target for the guided practice's state file reader: the input is read as the text of a
// state file; what it gives must be written and read back to the same states, and the same
// text again. A text that is refused gives no state. Nothing may read outside the input.
// Layer: coach. Built with -DKEYLOOM_FUZZ=ON under clang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "coach/guided.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<GuidedState> states;
    if (!guided_parse(text, &states)) {
        if (!states.empty())
            std::abort(); // a refused file gives nothing
        return 0;
    }
    std::string written = guided_format(states);
    std::vector<GuidedState> again;
    if (!guided_parse(written, &again) || again != states || guided_format(again) != written)
        std::abort();
    return 0;
}
