/*
 * Upper-cases and trims strings. The copying methods take their argument by value and run the
 * in-place method on it.
 */
#include <inidoc/IniStringHelper.hpp>

#include <algorithm>

namespace inidoc {

namespace {

bool isWhitespace(char c) {
    // The range runs from tab to carriage return, so trimming also removes the '\r' of a CRLF
    // line.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

void IniStringHelper::toupper(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
}

void IniStringHelper::ltrim(std::string& text) {
    // Text of whitespace alone has no other byte to find and is erased to its end.
    text.erase(text.begin(), std::ranges::find_if_not(text, isWhitespace));
}

void IniStringHelper::rtrim(std::string& text) {
    while (!text.empty() && isWhitespace(text.back()))
        text.pop_back();
}

void IniStringHelper::trim(std::string& text) {
    ltrim(text);
    rtrim(text);
}

std::string IniStringHelper::toupper_copy(std::string text) {
    toupper(text);
    return text;
}

std::string IniStringHelper::ltrim_copy(std::string text) {
    ltrim(text);
    return text;
}

std::string IniStringHelper::rtrim_copy(std::string text) {
    rtrim(text);
    return text;
}

std::string IniStringHelper::trim_copy(std::string text) {
    trim(text);
    return text;
}

} // namespace inidoc
