#pragma once

#include <inidoc/IniOption.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace inidoc {

/// `Any` is for searches; the parser never makes it.
enum class IniSectionType : std::int32_t {
    Any,
    Section,
    SemicolonComment,
    HashtagComment,
    HekateCaption,
};

/// An entry of a document's section list: a "[section]" with its options, a "{caption}", or a
/// comment line that follows a caption.
class IniSection {
public:
    IniSectionType type;
    std::string value; ///< The section's name, or the text of the caption or comment.
    /// Owned: whoever erases a pointer takes the option over. Only a section's are written.
    std::vector<IniOption*> options;

    IniSection(IniSectionType sectionType, std::string sectionValue);
    IniSection(const IniSection&) = delete;
    IniSection& operator=(const IniSection&) = delete;
    ~IniSection();

    /// A new entry that the caller owns, or null when the trimmed `line` is none. A comment is an
    /// entry only with `parseComments`.
    static IniSection* parse(const std::string& line, bool parseComments);

    /// An empty line, the entry's own line and, for a section, the lines of its options.
    std::string build() const;

    /// The first option of that type whose `field` equals `term`, or null. Only ASCII has case.
    IniOption* findFirstOption(std::string term, bool caseSensitive, IniOptionType optionType,
                               IniOptionSearchField field) const;
};

} // namespace inidoc
