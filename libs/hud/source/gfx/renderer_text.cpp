// The renderer's fonts and text.
#include <hud/gfx/renderer.hpp>

#include "pixels.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace hud::gfx {

namespace {

/// The framework's own result code for a shared font that the rasteriser does not accept.
constexpr Result kResultBadFont = 0xF047;

/// Larger text is measured but not drawn: the size of a glyph's bitmap could overflow.
constexpr float kMaxFontSize = 8192;

/// In monospace text everything advances as far as this does.
constexpr s32 kMonospaceModel = 'W';

struct Free {
    void operator()(u8* bitmap) const { std::free(bitmap); }
};

Result loadFont(stbtt_fontinfo& font, PlSharedFontType type) {
    PlFontData fontData{};
    if (const Result failure = plGetSharedFontByType(&fontData, type))
        return failure;

    const auto* bytes = static_cast<const u8*>(fontData.address);
    const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    return offset >= 0 && stbtt_InitFont(&font, bytes, offset) ? 0 : kResultBadFont;
}

/// The Unicode separators and U+0009 to U+000D. `iswspace` would depend on the locale.
bool isWhitespace(u32 c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

/// Moves a pen coordinate. It holds whole pixels, and stops at either end of its range.
u32 advance(u32 position, float distance) {
    const float sum = static_cast<float>(position) + distance;
    if (sum >= 0x1p32F)
        return UINT32_MAX;
    return sum > 0 ? static_cast<u32>(sum) : 0;
}

} // namespace

Result Renderer::initFonts() {
    if (const Result failure = loadFont(m_stdFont, PlSharedFontType_Standard))
        return failure;
    return loadFont(m_extFont, PlSharedFontType_NintendoExt);
}

std::pair<u32, u32> Renderer::drawString(const char* string, bool monospace, u32 x, u32 y,
                                         float fontSize, Color color) {
    const bool visible = color.a != 0 && fontSize > 0 && fontSize <= kMaxFontSize;
    u32 currX = x;
    u32 currY = y;
    u32 maxX = x;
    s32 prevCharacter = 0;

    for (const auto* next = reinterpret_cast<const u8*>(string); *next != 0;) {
        u32 decoded = 0;
        const std::ptrdiff_t length = decode_utf8(&decoded, next);
        if (length <= 0)
            break;
        next += length;
        const auto codepoint = static_cast<s32>(decoded);

        const stbtt_fontinfo* font =
            stbtt_FindGlyphIndex(&m_extFont, codepoint) != 0 ? &m_extFont : &m_stdFont;
        const float scale = stbtt_ScaleForPixelHeight(font, fontSize);

        const int kerning = stbtt_GetCodepointKernAdvance(font, prevCharacter, codepoint);
        currX = advance(currX, scale * static_cast<float>(kerning));
        prevCharacter = codepoint;

        if (codepoint == '\n') {
            maxX = std::max(maxX, currX);
            currX = x;
            currY = advance(currY, fontSize);
            continue;
        }

        if (visible && !isWhitespace(decoded)) {
            int x0 = 0;
            int y0 = 0;
            stbtt_GetCodepointBitmapBox(font, codepoint, scale, scale, &x0, &y0, nullptr, nullptr);
            drawGlyph(codepoint, s64{currX} + x0, s64{currY} + y0, color, font, scale);
        }

        int xAdvance = 0;
        stbtt_GetCodepointHMetrics(font, monospace ? kMonospaceModel : codepoint, &xAdvance,
                                   nullptr);
        currX = advance(currX, static_cast<float>(xAdvance) * scale);
    }
    return {std::max(maxX, currX) - x, std::max(currY, y) - y};
}

void Renderer::drawGlyph(s32 codepoint, s64 x, s64 y, Color color, const stbtt_fontinfo* font,
                         float scale) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<u8[], Free> glyphBmp(
        stbtt_GetCodepointBitmap(font, scale, scale, codepoint, &width, &height, nullptr, nullptr));
    if (!glyphBmp)
        return;

    const Area area = clip(x, y, width, height);
    for (u32 line = area.top; line < area.bottom; ++line) {
        u16* row = getCurrentFramebuffer() + rowOffset(line);
        const u8* coverage = &glyphBmp[(line - y) * width];
        for (u32 column = area.left; column < area.right; ++column) {
            // Most of a glyph's box is empty, and blending with alpha 0 changes nothing.
            if (const u32 ink = coverage[column - x] >> 4; ink != 0)
                blendKeepingAlpha(row[columnOffset(column)], color, ink * color.a / 15);
        }
    }
}

} // namespace hud::gfx
