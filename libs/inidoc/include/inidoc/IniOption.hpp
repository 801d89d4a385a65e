#pragma once

#include <cstdint>
#include <string>

namespace inidoc {

/// `Any` is for searches; the parser never makes it.
enum class IniOptionType : std::int32_t { Any, Option, SemicolonComment, HashtagComment };

enum class IniOptionSearchField : std::int32_t { Key, Value };

/// A "key=value" line, or a comment line among such lines.
class IniOption {
public:
    IniOptionType type;
    std::string key;   ///< Empty for a comment.
    std::string value; ///< For a comment, its text.

    IniOption(IniOptionType optionType, std::string optionKey, std::string optionValue);
    IniOption(const IniOption&) = delete;
    IniOption& operator=(const IniOption&) = delete;

    /// A new option that the caller owns, or null when `line` is neither an option nor a comment.
    static IniOption* parse(const std::string& line);

    /// The line, with its line feed. Nothing is quoted or escaped.
    std::string build() const;
};

} // namespace inidoc
