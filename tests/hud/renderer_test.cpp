// The renderer takes short cuts. These tests hold it against a model that takes none.
#include "fixture.hpp"

#include <support/pictures.hpp>

#include <limits>
#include <random>

namespace {

using host::Frame;
using hud::gfx::Color;
using Size = std::pair<u32, u32>;

using RendererTest = CanvasFixture;

// The four channels differ, with red 1, green 2, blue 4 and alpha 13, so a swap of two of them
// shows in the picture.
constexpr u16 kBackground = 0xD421;

/// Draws pixel by pixel, in single precision, into a plain row-major picture.
struct Model {
    Model() { std::ranges::fill(picture.pixels, kBackground); }

    // The coordinates are 64 bits wide, so a position far outside cannot wrap around into the
    // picture before the bounds are checked.
    void blend(s64 x, s64 y, Color color, bool keepAlpha) {
        if (x < 0 || y < 0 || x >= Frame::kWidth || y >= Frame::kHeight)
            return;
        const Color old = picture.at(x, y);
        // The result is cut, not rounded. With 10 below, 3 above and alpha 5 it is (3 * 5 + 10 *
        // 10) / 15 = 7.67, which gives 7.
        const auto mix = [&](float under, float over) {
            const float alpha = color.a;
            return static_cast<u8>((over * alpha + under * (15 - alpha)) / 15);
        };
        // `keepAlpha` tells the two ways of blending apart: the alpha below stays, as with
        // `setPixelBlendSrc`, or that of the colour replaces it, as with `setPixelBlendDst` and
        // rectangles.
        picture.at(x, y) = Color(mix(old.r, color.r), mix(old.g, color.g), mix(old.b, color.b),
                                 keepAlpha ? old.a : color.a)
                               .rgba;
    }

    void rect(Rect rect, Color color) {
        // A width or height of zero or less ends the loop before its first step, so such a
        // rectangle draws nothing.
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            for (int y = rect.y; y < rect.y + rect.height; ++y)
                blend(x, y, color, false);
    }

    Size text(std::u32string_view text, bool monospace, u32 x, u32 y, float size, Color color) {
        const stbtt_fontinfo standard = load(PlSharedFontType_Standard);
        const stbtt_fontinfo extended = load(PlSharedFontType_NintendoExt);
        // The pen stands on whole pixels. Each `+=` below adds in floating point and then cuts, so
        // 20 plus 11.7 gives 31. Kerning and advance are cut separately, and adding them up first
        // could give another place.
        u32 penX = x;
        u32 penY = y;
        u32 right = x;
        int previous = 0;
        for (const int c : text) {
            // Code points from 0xE000 on come from the extended font. The scale is taken anew for
            // each character, because the same pixel height means another scale in another font.
            const stbtt_fontinfo* font = c >= 0xE000 ? &extended : &standard;
            const float scale = stbtt_ScaleForPixelHeight(font, size);
            penX += scale * stbtt_GetCodepointKernAdvance(font, std::exchange(previous, c), c);
            if (c == '\n') {
                // The line that ends here may be the widest so far, so its end is kept before the
                // pen goes back to the start.
                right = std::max(right, std::exchange(penX, x));
                // Fractions of the size are lost on each line: with 20.7, a pen at 200 goes to
                // 220, 240 and 260, and three line breaks measure 60.
                penY += size;
                continue;
            }

            int width = 0, height = 0, left = 0, top = 0, advance = 0;
            u8* bitmap =
                stbtt_GetCodepointBitmap(font, scale, scale, c, &width, &height, &left, &top);
            for (int i = 0; i < width * height; ++i) {
                // Eight bits of coverage are reduced to four and then scaled by the alpha of the
                // colour. Coverage 0xFF with alpha 7 gives 7, and with alpha 0 nothing is visible.
                const auto alpha = static_cast<u8>((bitmap[i] >> 4) * (color.a / 15.0F));
                blend(s64{penX} + left + i % width, s64{penY} + top + i / width,
                      Color(color.r, color.g, color.b, alpha), true);
            }
            std::free(bitmap);
            // Monospace gives each character the advance of a W, while the glyph itself is drawn
            // in its usual form.
            stbtt_GetCodepointHMetrics(font, monospace ? 'W' : c, &advance, nullptr);
            penX += advance * scale;
        }
        // The last line has no line break to record its end, so the pen is compared once more.
        return {std::max(right, penX) - x, penY - y};
    }

    static stbtt_fontinfo load(PlSharedFontType type) {
        PlFontData data{};
        stbtt_fontinfo font{};
        EXPECT_EQ(plGetSharedFontByType(&data, type), 0);
        EXPECT_TRUE(stbtt_InitFont(&font, static_cast<const u8*>(data.address), 0));
        return font;
    }

    Frame picture;
};

TEST(ColorTest, ChannelsPackAndBlend) {
    // Values above 15 lose their upper bits: 0x15 becomes 5 and 0xFF becomes 15. Red takes the
    // lowest four bits and alpha the highest.
    EXPECT_EQ(Color(0x15, 12, 10, 0xFF).rgba, 0xFAC5);
    const Color color = 0x4321;
    EXPECT_THAT((std::array<int, 4>{color.r, color.g, color.b, color.a}),
                testing::ElementsAre(1, 2, 3, 4));

    constexpr auto blend = hud::gfx::Renderer::blendColor;
    // The first argument is the channel below, the second the one above. Here 15 * 8 / 15 leaves
    // 8. In the last case (4 * 2 + 12 * 13) / 15 = 10.93 is cut to 10.
    EXPECT_EQ(blend(15, 0, 7), 8);
    EXPECT_EQ(blend(0, 15, 7), 7);
    EXPECT_EQ(blend(10, 3, 5), 7);
    EXPECT_EQ(blend(4, 12, 13), 10);
}

TEST_F(RendererTest, EveryPixelLandsInItsPlaceAndLastsIntoLaterFrames) {
    Frame expected;
    // A fixed seed gives the same noise on each run. In noise, a pixel that lands in the wrong
    // place is visible, which it would not be on a plain area.
    std::ranges::generate(expected.pixels, std::minstd_rand(1));
    const Frame picture = paint([&](Renderer& renderer) {
        for (int y = 0; y < Frame::kHeight; ++y)
            for (int x = 0; x < Frame::kWidth; ++x)
                renderer.setPixel(x, y, expected.at(x, y));
    });
    EXPECT_TRUE(samePicture(picture, expected));

    // More than one later frame is looked at because the framebuffer has more than one buffer, and
    // a picture that reached just one of them would flicker.
    for (int frame = 0; frame < 2; ++frame) {
        awaitFrames(1);
        EXPECT_TRUE(samePicture(host::lastFrame(), expected));
    }
}

TEST_F(RendererTest, EveryPairOfChannelsBlendsAsTheModelDoesAtEveryAlpha) {
    Model model;
    const Frame picture = paint([&](Renderer& renderer) {
        renderer.fillScreen(kBackground);
        // The column holds the pair and the row holds the alpha. Column 58, for example, is 3 * 16
        // + 10, so red blends 10 over 3 there, and green 3 over 10.
        for (int pair = 0; pair < 256; ++pair) {
            const int under = pair / 16;
            const int over = pair % 16;
            for (int alpha = 0; alpha < 16; ++alpha) {
                // The pixel is set to a known value first. Its alpha of 9 has to survive, since
                // the blending after it keeps the alpha below.
                model.picture.at(pair, alpha) = Color(under, over, 15 - under, 9).rgba;
                renderer.setPixel(pair, alpha, model.picture.at(pair, alpha));

                const Color color(over, under, 15 - over, alpha);
                model.blend(pair, alpha, color, true);
                renderer.setPixelBlendSrc(pair, alpha, color);
            }
        }
    });
    EXPECT_TRUE(samePicture(picture, model.picture));
}

TEST_F(RendererTest, RectanglesAndPixelsBlendAsTheModelDoes) {
    Model model;
    const Frame picture = paint([&](Renderer& renderer) {
        renderer.fillScreen(kBackground);
        std::minstd_rand random(2);
        // `low` can come up and `high` cannot.
        const auto between = [&](int low, int high) { return low + int(random() % (high - low)); };
        for (int i = 0; i < 400; ++i) {
            // The ranges reach past all four edges of the 448 by 720 picture, and sizes from -2 to
            // 0 are among them. The shapes pile up, so later ones blend over the results of
            // earlier ones.
            const Rect rect{between(-60, 470), between(-60, 740), between(-2, 90), between(-2, 90)};
            // Every second colour is made fully opaque, which random bits alone would give about
            // once in sixteen.
            const Color color = u16(random() | (i % 2 ? 0xF000 : 0));
            renderer.drawRect(rect.x, rect.y, rect.width, rect.height, color);
            model.rect(rect, color);

            const Color dot = u16(random());
            renderer.setPixelBlendSrc(rect.x, rect.y, dot);
            model.blend(rect.x, rect.y, dot, true);
            renderer.setPixelBlendDst(rect.x + 1, rect.y, dot);
            model.blend(rect.x + 1, rect.y, dot, false);
        }
    });
    EXPECT_TRUE(samePicture(picture, model.picture));
}

TEST_F(RendererTest, TextIsDrawnAndMeasuredAsTheModelDoes) {
    // Each text is given twice, as UTF-8 for the renderer and decoded for the model, so the
    // decoding is tested too. Where the two differ, in the text with the byte 0xFF, drawing has to
    // stop at the invalid byte. The last two texts run over the edges of the picture.
    const struct {
        const char* utf8;
        std::u32string_view codepoints;
        bool monospace;
        u32 x, y;
        float size;
        u16 color;
    } cases[] = {
        {"", U"", false, 10, 10, 20, 0xFFFF},
        {"AVATAR To. é€", U"AVATAR To. é€", false, 20, 50, 30, 0xFFFF},
        {"A\uE0E0V \uE0E1 \uE150", U"A\uE0E0V \uE0E1 \uE150", false, 20, 100, 23, 0xFAC5},
        {"iW.\uE0E0i", U"iW.\uE0E0i", true, 20, 140, 20, 0x7C3F},
        {"one\nthe widest\nend\n", U"one\nthe widest\nend\n", false, 20, 200, 20.7F, 0xFFFF},
        {"cut\xFFoff", U"cut", false, 20, 320, 20, 0xFFFF},
        {"only measured", U"only measured", false, 20, 360, 20, 0x0FFF},
        {"jumps out", U"jumps out", false, 0, 8, 60, 0xF0F0},
        {"Qgy edge", U"Qgy edge", false, 400, 718, 60, 0xFFFF},
    };
    Model model;
    const Frame picture = paint([&](Renderer& renderer) {
        renderer.fillScreen(kBackground);
        for (const auto& [utf8, codepoints, monospace, x, y, size, color] : cases)
            EXPECT_EQ(renderer.drawString(utf8, monospace, x, y, size, color),
                      model.text(codepoints, monospace, x, y, size, color))
                << utf8;
    });
    EXPECT_TRUE(samePicture(picture, model.picture));
    // Guards against an empty success: two pictures that both show nothing but the background
    // would be equal as well.
    EXPECT_FALSE(picture.pixels == Model().picture.pixels);
}

TEST_F(RendererTest, WhitespaceOnlyAdvancesThePen) {
    // The standard font has ink for some of these, if only that of its missing-glyph box.
    const Frame picture = paint([](Renderer& renderer) {
        // Each of these must move the pen by at least one pixel, and the comparison below shows
        // that none of them leaves ink.
        for (const char* space : {"\t", "\v", "\f", "\r", " ", "\u00A0", "\u1680", "\u2000",
                                  "\u200A", "\u202F", "\u205F", "\u3000"})
            EXPECT_GT(renderer.drawString(space, false, 20, 50, 40, 0xFFFF).first, 0) << space;
        // For the line and paragraph separators no width is asked, just that they draw nothing.
        renderer.drawString("\u2028\u2029", false, 20, 50, 40, 0xFFFF);
    });
    EXPECT_TRUE(samePicture(picture, {}));
}

TEST_F(RendererTest, FarCoordinatesAndAbsurdSizesNeverReachThePicture) {
    const Frame picture = paint([](Renderer& renderer) {
        // 65'536 + 10 and -65'536 + 10 would both become 10, inside the picture, if cut to 16
        // bits. 65'530 lies outside, but adding a width of 100 in 16 bits would wrap to 94. The
        // two extremes overflow on any addition in 32 bits.
        for (const s32 far : {720, 65'530, 65'536 + 10, -65'536 + 10, INT32_MAX, INT32_MIN}) {
            renderer.setPixel(far, 10, 0xFFFF);
            renderer.setPixelBlendDst(10, far, 0xFFFF);
            renderer.drawRect(far, 10, 100, 100, 0xFFFF);
            renderer.drawRect(10, far, 100, 100, 0xFFFF);
        }
        renderer.drawRect(65'535, 65'535, INT32_MAX, INT32_MAX, 0xFFFF);

        // `UINT32_MAX - 5` lies six pixels before the point where the pen wraps to 0, so a text
        // that starts there could walk into the picture.
        for (const u32 far : {65'530U, 65'536U + 50, 1U << 31, UINT32_MAX - 5}) {
            renderer.drawString("far away", false, far, 50, 30, 0xFFFF);
            renderer.drawString("far\naway", false, 50, far, 30, 0xFFFF);
        }
        using Limits = std::numeric_limits<float>;
        // A size without a sensible scale must draw nothing. The texts contain a line break, so
        // the size also goes into the vertical position.
        for (const float size : {0.0F, -20.0F, 1e30F, Limits::infinity(), Limits::quiet_NaN()})
            renderer.drawString("AV\nAV", false, 50, 50, size, 0xFFFF);
    });
    EXPECT_TRUE(samePicture(picture, {}));
}

} // namespace
