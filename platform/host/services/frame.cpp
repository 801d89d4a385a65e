/*
 * Turns a frame of packed 16-bit pixels into RGBA bytes, and those into a PNG file.
 */
#include <host/console.hpp>

#include <stb_image_write.h>

#include <fstream>

namespace host {

namespace {

constexpr int kChannels = 4;

} // namespace

std::vector<u8> Frame::toRgba8() const {
    std::vector<u8> bytes(pixels.size() * kChannels);
    auto byte = bytes.begin();
    // Lowest four bits first; times 17 stretches 0..15 to 0..255, so 0xF081 becomes 17, 136, 0,
    // 255.
    for (const u16 pixel : pixels)
        for (int channel = 0; channel < kChannels; ++channel)
            *byte++ = (pixel >> 4 * channel & 0xF) * 17;
    return bytes;
}

// Through a stream of our own, because stbi_write_png does not notice a failed write.
bool Frame::savePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    const bool encoded = stbi_write_png_to_func(append, &file, kWidth, kHeight, kChannels,
                                                toRgba8().data(), kWidth * kChannels) != 0;
    // Closing flushes what is still buffered, so `good` also covers a write that fails this late.
    file.close();
    return encoded && file.good();
}

} // namespace host
