/*
 * Gets a unique folder from mkdtemp and keeps its path for the destructor to remove.
 */
#include "tools/session/TemporaryFolder.h"

#include "engine/base/FatalError.h"

#include <cstdlib>

namespace velvetine {

TemporaryFolder::TemporaryFolder() {
    std::error_code ignored;
    std::string name = std::filesystem::temp_directory_path(ignored) / "velvetine-XXXXXX";
    // mkdtemp replaces the X's inside name itself, so name then holds the real path.
    if (::mkdtemp(name.data()) == nullptr) {
        throw engine::FatalError("cannot make the temporary folder " + name);
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed delete doesn't throw from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace velvetine
