/*
 * Decides whether one entry or option matches a search: its type must fit and its text must equal
 * the whole term.
 */
#include <inidoc/IniHelper.hpp>

#include <inidoc/IniStringHelper.hpp>

namespace inidoc {

namespace {

bool matches(const std::string& text, const std::string& term, bool caseSensitive) {
    // Only the text is converted here, in a copy, so without `caseSensitive` a term with a
    // lower-case letter matches nothing.
    return caseSensitive ? text == term : IniStringHelper::toupper_copy(text) == term;
}

} // namespace

bool IniHelper::findSection(const IniSection* obj, const std::string& term, bool caseSensitive,
                            IniSectionType type) {
    return (type == IniSectionType::Any || obj->type == type) &&
           matches(obj->value, term, caseSensitive);
}

bool IniHelper::findOption(const IniOption* obj, const std::string& term, bool caseSensitive,
                           IniOptionType type, IniOptionSearchField field) {
    return (type == IniOptionType::Any || obj->type == type) &&
           matches(field == IniOptionSearchField::Key ? obj->key : obj->value, term, caseSensitive);
}

} // namespace inidoc
