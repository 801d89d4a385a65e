#pragma once

#include <inidoc/IniOption.hpp>
#include <inidoc/IniSection.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace inidoc {

/// A document. It owns what its two lists hold: adding a pointer hands the object over, and
/// whoever erases one takes the object back.
class Ini {
public:
    std::vector<IniOption*> options; ///< The lines before the first entry of `sections`.
    std::vector<IniSection*> sections;
    std::string magic; ///< Unless empty, written as the first line.

    Ini() = default;
    Ini(const Ini&) = delete;
    Ini& operator=(const Ini&) = delete;
    ~Ini();

    /// A new document that the caller owns, or null when the file can't be read to its end. Any
    /// bytes are acceptable: malformed lines are ignored.
    static Ini* parseFile(const std::string& path);

    /// The same, and sets `absent` to whether it is known that there is nothing to read: neither
    /// the file nor the copy that an interrupted `writeToFile` leaves aside. After any other
    /// failure the text may still be there, and creating or writing the file would lose it.
    static Ini* parseFile(const std::string& path, bool& absent);

    /// The document's text in normal form.
    std::string build() const;

    /// Replaces the file and commits the SD card; false when any of that fails. Whatever happens,
    /// `parseFile` afterwards finds either the old text or the new one, whole.
    bool writeToFile(const std::string& path) const;

    /// The first entry of that type whose value equals `term`, or null. Only ASCII has case.
    IniSection* findSection(std::string term, bool caseSensitive, IniSectionType type) const;

private:
    static Ini* _parseContent(std::istream& content, std::string magic);
};

} // namespace inidoc
