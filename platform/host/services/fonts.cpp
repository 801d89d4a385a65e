/*
 * Serves the shared fonts out of files on the host. A request passes `admit` and then looks in the
 * `mapped` cache; only the first successful one for a type maps its file. Closing the service
 * keeps the cache.
 */
#include "service.hpp"

#include <map>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constinit Service s_fonts;

struct SharedFonts {
    std::map<PlSharedFontType, PlFontData> mapped;
};

std::filesystem::path fileOf(PlSharedFontType type) {
    if (type == PlSharedFontType_Standard)
        return HOST_STANDARD_FONT;
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("icons.ttf");
}

std::optional<PlFontData> mapFont(PlSharedFontType type) {
    const int file = open(fileOf(type).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const off_t size = lseek(file, 0, SEEK_END);
    const void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives the descriptor. An empty file ends up as a failure too, since `mmap`
    // refuses a length of zero.
    close(file);
    if (address == MAP_FAILED)
        return std::nullopt;
    return PlFontData{.type = type, .offset = 0, .size = u32(size), .address = address};
}

} // namespace

Result plInitialize() {
    return s_fonts.open(__func__);
}

void plExit() {
    s_fonts.close(__func__);
}

Result plGetSharedFontByType(PlFontData* font, PlSharedFontType type) {
    if (const Result failure = s_fonts.admit(__func__, {type}))
        return failure;

    // Held across the mapping, so that two threads cannot both map the same type.
    const host::Locked<SharedFonts> fonts;
    if (!fonts->mapped.contains(type)) {
        const std::optional<PlFontData> data = mapFont(type);
        if (!data)
            return host::kNotFound;
        fonts->mapped[type] = *data;
    }
    *font = fonts->mapped[type];
    return 0;
}
