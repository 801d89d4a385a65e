#include <Utils/hzc.hpp>

#include <Utils/helper.hpp>
#include <elements/valuelistitem.hpp>

#include <inidoc.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace Utils::hzc {

using namespace inidoc;

namespace {

constexpr const char* kProgramFile = "sdmc:/atmosphere/contents/00FF0000687A63FF/exefs.nsp";
constexpr const char* kFlagFolder = "sdmc:/atmosphere/contents/00FF0000687A63FF/flags";
constexpr const char* kBootFlag = "sdmc:/atmosphere/contents/00FF0000687A63FF/flags/boot2.flag";
constexpr const char* kConfigFolder = "sdmc:/config/hzctl";
constexpr const char* kConfigFile = "sdmc:/config/hzctl/config.ini";
constexpr mode_t kFolderMode = 0777;

constexpr u64 kHomeMenuId = 0x0100000000001000;
constexpr const char* kHomeMenuName = "Home Menu";
constexpr const char* kNoOverride = "0";

/// 144 KiB, and the threads that store have 4 KiB of stack.
NsApplicationControlData appControlData;

/// One "0" and then the significant digits, which for a title makes the usual sixteen.
std::string formatProgramId(u64 programId) {
    char digits[16];
    char* end = std::to_chars(std::begin(digits), std::end(digits), programId, 16).ptr;
    return '0' + IniStringHelper::toupper_copy(std::string(digits, end));
}

/// Opens `file` with `mode` and closes it again, first making the last level of its folder.
void createFile(const char* folder, const char* file, const char* mode) {
    mkdir(folder, kFolderMode);
    if (std::FILE* created = std::fopen(file, mode))
        std::fclose(created);
}

std::unique_ptr<Ini> parseConfig() {
    return std::unique_ptr<Ini>(Ini::parseFile(kConfigFile));
}

/// A caption or a comment of the same name won't do: it can't hold keys.
IniSection* findProgramSection(const Ini& config, u64 programId) {
    return config.findSection(formatProgramId(programId), false, IniSectionType::Section);
}

IniOption* findKey(const IniSection& section, const std::string& key) {
    return section.findFirstOption(key, true, IniOptionType::Any, IniOptionSearchField::Key);
}

void setKey(IniSection& section, const std::string& key, const std::string& value) {
    if (IniOption* option = findKey(section, key))
        option->value = value;
    else
        section.options.push_back(new IniOption(IniOptionType::Option, key, value));
}

/// Removes every line with the key, since any that was left would take over.
void removeKey(IniSection& section, const std::string& key) {
    while (IniOption* option = findKey(section, key)) {
        section.options.erase(findIT(section.options, option));
        delete option;
    }
}

void ensureNameComment(IniSection& section, std::string name) {
    // A title chooses its own name. It has to stay on one line, and to read back as it is written.
    std::ranges::replace(name, '\n', ' ');
    std::ranges::replace(name, '\r', ' ');
    IniStringHelper::trim(name);

    constexpr IniOptionType kComment = IniOptionType::SemicolonComment;
    if (!section.findFirstOption(name, false, kComment, IniOptionSearchField::Value))
        section.options.insert(section.options.begin(), new IniOption(kComment, "", name));
}

} // namespace

HzcState getHzcState() {
    u64 processId = 0;
    const bool answered = pmdmntGetProcessId(&processId, hzctlTid) == 0;
    if (answered && processId != 0)
        return HzcState::Enabled;

    if (struct stat status{}; stat(kProgramFile, &status) != 0)
        return HzcState::NotFound;
    return answered ? HzcState::Error : HzcState::Disabled;
}

bool ToggleHzcModule(bool toggleState) {
    if (toggleState) {
        const NcmProgramLocation location{
            .program_id = hzctlTid, .storageID = NcmStorageId_None, .pad = {}};
        if (u64 processId = 0; pmshellLaunchProgram(/*flags=*/0, &location, &processId) != 0)
            return false;
        createFile(kFlagFolder, kBootFlag, "w");
    } else {
        if (pmshellTerminateProgram(hzctlTid) != 0)
            return false;
        std::remove(kBootFlag);
    }
    return true;
}

u64 getCurrentProgramId() {
    u64 processId = 0;
    u64 programId = 0;
    const bool found = pmdmntGetApplicationProcessId(&processId) == 0 &&
                       pminfoGetProgramId(&programId, processId) == 0;
    return found ? programId : kHomeMenuId;
}

std::string getProgramName(u64 programId) {
    if (programId == kHomeMenuId)
        return kHomeMenuName;

    std::memset(&appControlData, 0, sizeof appControlData);
    u64 actualSize = 0;
    NacpLanguageEntry* entry = nullptr;
    if (nsGetApplicationControlData(NsApplicationControlSource_Storage, programId, &appControlData,
                                    sizeof appControlData, &actualSize) != 0 ||
        nacpGetLanguageEntry(&appControlData.nacp, &entry) != 0 || !entry)
        return formatProgramId(programId);

    return {std::begin(entry->name), std::ranges::find(entry->name, '\0')};
}

s32 getConfigValuePos(const std::vector<std::string>& values, const std::string& value,
                      u64 programId, bool& understood) {
    const std::unique_ptr<Ini> config = parseConfig();
    const IniSection* section = config ? findProgramSection(*config, programId) : nullptr;
    const IniOption* option = section ? findKey(*section, value) : nullptr;
    if (!option) {
        understood = config != nullptr;
        return 0;
    }

    const s32 position = findInVector(values, option->value);
    understood = values[position] == option->value;
    return position;
}

void ChangeConfiguration(const ValueListItem* item, u64 programId, bool keepValue) {
    // Only a file known to be absent is created: an empty new one would hide the copy that an
    // interrupted write has left aside.
    bool absent = false;
    std::unique_ptr<Ini> config(Ini::parseFile(kConfigFile, absent));
    if (absent) {
        createFile(kConfigFolder, kConfigFile, "a");
        config = parseConfig();
    }
    if (!config)
        return;

    IniSection* section = findProgramSection(*config, programId);
    if (!section)
        section = config->sections.emplace_back(
            new IniSection(IniSectionType::Section, formatProgramId(programId)));

    if (!keepValue) {
        const std::string& configName = item->getExtData();
        const std::string& selectedValue = item->getValues()[item->getCurValue()];
        if (selectedValue == kNoOverride)
            removeKey(*section, configName);
        else
            setKey(*section, configName, selectedValue);
    }
    ensureNameComment(*section, getProgramName(programId));

    config->writeToFile(kConfigFile);
}

} // namespace Utils::hzc
