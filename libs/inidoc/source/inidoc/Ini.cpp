#include <inidoc/Ini.hpp>

#include "WholeFile.hpp"

#include <inidoc/IniHelper.hpp>
#include <inidoc/IniStringHelper.hpp>

#include <switch.h>

#include <memory>
#include <sstream>
#include <string_view>

namespace inidoc {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kDevice = "sdmc";

/// Adds a trimmed line to the end of `ini`, if it is a line that a document keeps.
void addLine(Ini& ini, const std::string& line) {
    IniSection* last = ini.sections.empty() ? nullptr : ini.sections.back();
    // From a caption to the next section there is nothing that could hold an option.
    const bool shouldParseCommentsAsSection = last && last->type != IniSectionType::Section;

    if (IniSection* entry = IniSection::parse(line, shouldParseCommentsAsSection))
        ini.sections.push_back(entry);
    else if (shouldParseCommentsAsSection)
        return;
    else if (IniOption* option = IniOption::parse(line))
        (last ? last->options : ini.options).push_back(option);
}

} // namespace

Ini::~Ini() {
    for (const IniSection* section : sections)
        delete section;
    for (const IniOption* option : options)
        delete option;
}

Ini* Ini::parseFile(const std::string& path) {
    bool absent = false;
    return parseFile(path, absent);
}

Ini* Ini::parseFile(const std::string& path, bool& absent) {
    std::optional<std::string> text = readWholeFile(path, absent);
    if (!text)
        return nullptr;
    if (text->starts_with(kByteOrderMark))
        text->erase(0, kByteOrderMark.size());

    // A stream is too large for the smallest stacks that this runs on.
    const auto content = std::make_unique<std::istringstream>(std::move(*text));
    std::unique_ptr<Ini> ini(_parseContent(*content, ""));
    // A stream that runs out of memory just ends early.
    return content->bad() ? nullptr : ini.release();
}

Ini* Ini::_parseContent(std::istream& content, std::string magic) {
    auto ini = std::make_unique<Ini>();
    ini->magic = std::move(magic);
    for (std::string line; std::getline(content, line);) {
        IniStringHelper::trim(line);
        addLine(*ini, line);
    }
    return ini.release();
}

std::string Ini::build() const {
    std::string text = magic.empty() ? "" : magic + '\n';
    for (const IniOption* option : options)
        text += option->build();
    for (const IniSection* section : sections)
        text += section->build();
    return text;
}

bool Ini::writeToFile(const std::string& path) const {
    return replaceWholeFile(path, build()) && fsdevCommitDevice(kDevice) == 0;
}

IniSection* Ini::findSection(std::string term, bool caseSensitive, IniSectionType type) const {
    if (!caseSensitive)
        IniStringHelper::toupper(term);
    for (IniSection* section : sections)
        if (IniHelper::findSection(section, term, caseSensitive, type))
            return section;
    return nullptr;
}

} // namespace inidoc
