/*
 * Turns one line into an option or comment and back. Spaces around the '=' or a comment's text are
 * not kept, so a line can come back with different spacing.
 */
#include <inidoc/IniOption.hpp>

#include <inidoc/IniStringHelper.hpp>

#include <utility>

namespace inidoc {

IniOption::IniOption(IniOptionType optionType, std::string optionKey, std::string optionValue)
    : type(optionType), key(std::move(optionKey)), value(std::move(optionValue)) {}

// Expects a trimmed line: with a space in front, a comment would not be recognised as one.
IniOption* IniOption::parse(const std::string& line) {
    const auto comment = [&line](IniOptionType commentType) {
        return new IniOption(commentType, "", IniStringHelper::trim_copy(line.substr(1)));
    };
    if (line.starts_with(';'))
        return comment(IniOptionType::SemicolonComment);
    if (line.starts_with('#'))
        return comment(IniOptionType::HashtagComment);

    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0)
        return nullptr;
    // Only the first '=' divides: "a = b=c" gives the key "a" and the value "b=c".
    return new IniOption(IniOptionType::Option, IniStringHelper::rtrim_copy(line.substr(0, equals)),
                         IniStringHelper::ltrim_copy(line.substr(equals + 1)));
}

std::string IniOption::build() const {
    switch (type) {
    case IniOptionType::SemicolonComment:
        return "; " + value + '\n';
    case IniOptionType::HashtagComment:
        return "# " + value + '\n';
    default:
        return key + '=' + value + '\n';
    }
}

} // namespace inidoc
