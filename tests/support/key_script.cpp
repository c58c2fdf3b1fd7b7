// Keys by name for scripted flows, pushed onto the virtual machine's script.
// Layer: tests. Uses platform/virtual_backend.h.
#include "tests/support/key_script.h"

#include "platform/virtual_backend.h"

namespace press {

void keys(const std::vector<Key>& keys)
{
    for (const Key& k : keys)
        virtual_push(k.ch, k.scan, GAP);
}

} // namespace press
