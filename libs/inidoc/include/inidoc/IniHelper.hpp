#pragma once

#include <inidoc/IniOption.hpp>
#include <inidoc/IniSection.hpp>

#include <string>

namespace inidoc {

/// Whether one entry matches a search. Without `caseSensitive`, `term` must be in upper case
/// already, so that a search converts it once and not for every entry.
class IniHelper {
public:
    static bool findSection(const IniSection* obj, const std::string& term, bool caseSensitive,
                            IniSectionType type);
    static bool findOption(const IniOption* obj, const std::string& term, bool caseSensitive,
                           IniOptionType type, IniOptionSearchField field);
};

} // namespace inidoc
