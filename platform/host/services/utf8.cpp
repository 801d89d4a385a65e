/*
 * Decodes one UTF-8 sequence, taking its length from the leading one bits of the first byte.
 */
#include <switch.h>

#include <bit>

std::ptrdiff_t decode_utf8(u32* codepoint, const u8* text) {
    constexpr std::ptrdiff_t kMalformed = -1;
    constexpr u32 kLastCodepoint = 0x10FFFF;
    constexpr u32 kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const int length = std::countl_one(text[0]);
    if (length == 0) {
        *codepoint = text[0];
        return 1;
    }
    if (length == 1 || length > 4)
        return kMalformed;

    // Keeps the payload bits of the first byte: E2 82 AC has length 3 and grows from 0x2 over 0x82
    // to 0x20AC.
    u32 value = text[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The terminating zero fails this test, so nothing is read beyond it.
        if ((text[i] & 0xC0) != 0x80)
            return kMalformed;
        value = value << 6 | (text[i] & 0x3F);
    }
    // C0 80 would yield 0 in two bytes and is refused as overlong.
    if (value < kSmallestOfLength[length] || value > kLastCodepoint)
        return kMalformed;

    *codepoint = value;
    return length;
}
