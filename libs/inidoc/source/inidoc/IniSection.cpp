/*
 * Turns a single line into an entry, writes an entry back as text and searches its options.
 * `parse` fills in only the type and value; the options are added afterwards by whoever holds the
 * entry, and the destructor deletes those still listed.
 */
#include <inidoc/IniSection.hpp>

#include <inidoc/IniHelper.hpp>
#include <inidoc/IniStringHelper.hpp>

#include <utility>

namespace inidoc {

IniSection::IniSection(IniSectionType sectionType, std::string sectionValue)
    : type(sectionType), value(std::move(sectionValue)) {}

IniSection::~IniSection() {
    for (const IniOption* option : options)
        delete option;
}

IniSection* IniSection::parse(const std::string& line, bool parseComments) {
    // The entry's text is what stands between the line's first byte and its closing bytes, if any.
    const auto entry = [&line](IniSectionType entryType, std::size_t closingBytes) {
        // "[ab]" has 4 bytes, so `substr(1, 2)` gives "ab"; a comment has no closing byte and
        // keeps the rest of its line. Opening and closing brackets differ, so a line with both has
        // at least 2 bytes and the count can't wrap.
        return new IniSection(
            entryType, IniStringHelper::trim_copy(line.substr(1, line.size() - 1 - closingBytes)));
    };

    if (line.starts_with('{') && line.ends_with('}'))
        return entry(IniSectionType::HekateCaption, 1);
    // Without `parseComments` a comment line ends up as null, which leaves the caller free to read
    // it as an option line.
    if (parseComments && line.starts_with(';'))
        return entry(IniSectionType::SemicolonComment, 0);
    if (parseComments && line.starts_with('#'))
        return entry(IniSectionType::HashtagComment, 0);
    if (line.starts_with('[') && line.ends_with(']'))
        return entry(IniSectionType::Section, 1);
    return nullptr;
}

std::string IniSection::build() const {
    switch (type) {
    case IniSectionType::SemicolonComment:
        return "\n; " + value + '\n';
    case IniSectionType::HashtagComment:
        return "\n# " + value + '\n';
    case IniSectionType::HekateCaption:
        return "\n{" + value + "}\n";
    default:
        std::string text = "\n[" + value + "]\n";
        for (const IniOption* option : options)
            text += option->build();
        return text;
    }
}

IniOption* IniSection::findFirstOption(std::string term, bool caseSensitive,
                                       IniOptionType optionType, IniOptionSearchField field) const {
    // `term` is a copy, so the caller's string keeps its case.
    if (!caseSensitive)
        IniStringHelper::toupper(term);
    for (IniOption* option : options)
        if (IniHelper::findOption(option, term, caseSensitive, optionType, field))
            return option;
    return nullptr;
}

} // namespace inidoc
