// Any text as the host's banner size. scripts/fuzz.sh builds and runs it.

#include "app/BannerText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velvetine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto percent = bannerPercentOf(text);
    if (percent && (*percent < kFewestBannerPercent || *percent > 100 ||
                    text.find_first_not_of("0123456789") != std::string_view::npos)) {
        std::abort();
    }
    return 0;
}
