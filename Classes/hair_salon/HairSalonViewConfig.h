#pragma once

namespace velvetine {

class HairSalonViewConfig {
public:
    static void Initialize() {}
};

} // namespace velvetine
