#include "pictures.hpp"

#include <stb_image.h>

#include <algorithm>

using host::Frame;

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

Frame loadPng(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<u8[], void (*)(void*)> bytes(
        stbi_load(path.c_str(), &width, &height, &channels, 0), stbi_image_free);
    if (!bytes || width != Frame::kWidth || height != Frame::kHeight || channels != 4)
        throw std::runtime_error(path.string() + " is no picture of the panel");

    Frame frame;
    for (std::size_t i = 0; i < frame.pixels.size() * 4; ++i) {
        if (bytes[i] % 17 != 0)
            throw std::runtime_error(path.string() + " has more than four bits in a channel");
        frame.pixels[i / 4] |= bytes[i] / 17 << i % 4 * 4;
    }
    return frame;
}

Rect boundsOf(const Frame& frame, const std::function<bool(u16)>& counts) {
    int left = Frame::kWidth;
    int top = Frame::kHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < Frame::kHeight; ++y) {
        for (int x = 0; x < Frame::kWidth; ++x) {
            if (counts(frame.at(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

testing::AssertionResult samePicture(const Frame& actual, const Frame& expected) {
    const auto [got, wanted] = std::ranges::mismatch(actual.pixels, expected.pixels);
    if (got == actual.pixels.end())
        return testing::AssertionSuccess();

    const auto index = got - actual.pixels.begin();
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string evidence = BUILD_FOLDER "/" + test + ".png";
    return testing::AssertionFailure()
           << (testing::Message() << "pixel " << index % Frame::kWidth << ", "
                                  << index / Frame::kWidth << " is " << std::hex << *got << ", not "
                                  << *wanted)
           << (actual.savePng(evidence) ? "; see " + evidence : "");
}
