#pragma once

#include <filesystem>

namespace velvetine {

/// A fresh folder that is deleted, with all in it, when the object goes.
class TemporaryFolder {
public:
    /// Throws FatalError if none can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace velvetine
