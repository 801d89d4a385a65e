// The clock-control module: its process, its boot flag and its configuration file.
//
// Nothing here takes a lock. No two calls that use the configuration file may overlap, and no two
// calls of `getProgramName`, which every store makes.
#pragma once

#include <switch.h>

#include <string>
#include <vector>

class ValueListItem;

inline constexpr u64 hzctlTid = 0x00FF0000687A63FF;

enum class HzcState : s32 {
    NotFound = -2, ///< Neither running nor installed.
    Error = -1,    ///< Installed, but the process manager's answer makes no sense.
    Disabled = 0,
    Enabled = 1,
};

constexpr bool isUsable(HzcState state) {
    return state >= HzcState::Disabled;
}

// The clocks, exactly as they are shown and stored. "0" stands for no override and is never stored.
inline const std::vector<std::string> CPUClocks = {"0",    "612",  "714",  "816",  "918",
                                                   "1020", "1122", "1224", "1326", "1428",
                                                   "1581", "1683", "1785"};
inline const std::vector<std::string> GPUClocks = {"0",   "76",  "153", "230", "307", "384", "460",
                                                   "537", "614", "691", "768", "844", "921"};
inline const std::vector<std::string> MEMClocks = {"0", "665", "800", "1065", "1331", "1600"};

namespace Utils::hzc {

HzcState getHzcState();

/// Starts or stops the module, now and at every boot. When the process manager refuses, the result
/// is false and the card is left as it was.
bool ToggleHzcModule(bool toggleState);

/// The running title's id; the home menu's when none runs or it can't be found out.
u64 getCurrentProgramId();

/// The program's display name, or failing that its id in hexadecimal.
std::string getProgramName(u64 programId);

/// The position in `values` of what the file holds for the program under the key `value`, or 0.
/// `understood` is set to false when that 0 is only a stand-in: the file can't be read, or holds
/// something that is not in `values`.
s32 getConfigValuePos(const std::vector<std::string>& values, const std::string& value,
                      u64 programId, bool& understood);

/// Rewrites the file with the row's value in the program's section, under the program's name. With
/// `keepValue` the row's key stays as the file has it. On any failure the file keeps what it held.
void ChangeConfiguration(const ValueListItem* item, u64 programId, bool keepValue);

} // namespace Utils::hzc
