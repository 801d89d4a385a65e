/*
 * Keeps a table of running programs and answers process lookups, launches and title queries from
 * it. The host changes the table through functions such as `startTitle` and `setModuleState`, the
 * program through the `pmshell` calls. The mutex behind `Locked<Programs>` is not recursive, so a
 * function that holds it must not call another one that takes it.
 */
#include "service.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>

namespace {

using host::Locked;

constinit Service s_debugMonitor;
constinit Service s_information;
constinit Service s_shell;
constinit Service s_applications;

// A fresh state already runs the home menu, as process 100; the next program started gets 101.
// `resetProcesses` returns to exactly this.
struct Programs {
    Programs() { start(host::kHomeMenuId); }

    // Starting a program that already runs replaces its process id, so callers that want to keep
    // the id check `contains` first.
    u64 start(u64 programId) { return processIds[programId] = nextProcessId++; }

    u64 nextProcessId = 100;
    std::map<u64, u64> processIds; ///< By program id, of the programs that run.
    std::optional<u64> title;
    std::map<u64, std::string> titleNames;
    bool moduleBroken = false;
};

/// Whether the program's folder on the card in `console` holds `file`.
bool hasFile(const std::filesystem::path& console, u64 programId, const char* file) {
    char folder[64];
    // Sixteen digits with leading zeros, so program 0x10 has the folder "0000000000000010".
    std::snprintf(folder, sizeof folder, "sdmc:/atmosphere/contents/%016" PRIX64, programId);
    std::error_code ignored;
    return std::filesystem::exists(console / folder / file, ignored);
}

// Writes `out` on success only, which keeps the promise that a failing call leaves its outputs
// untouched.
Result deliver(std::optional<u64> id, u64* out) {
    if (!id)
        return host::kNotFound;
    *out = *id;
    return 0;
}

} // namespace

namespace host {

void resetProcesses() {
    *Locked<Programs>() = {};
}

void startTitle(u64 programId, const std::optional<std::string>& name) {
    // Has to come before the lock, which `stopTitle` takes itself. It drops the process of the
    // previous title, so starting the same title again yields a new process id, except for the
    // home menu.
    stopTitle();
    const Locked<Programs> programs;
    programs->title = programId;
    if (!programs->processIds.contains(programId))
        programs->start(programId);
    if (name)
        programs->titleNames[programId] = *name;
    else
        programs->titleNames.erase(programId);
}

void stopTitle() {
    const Locked<Programs> programs;
    if (programs->title && programs->title != kHomeMenuId)
        programs->processIds.erase(*programs->title);
    programs->title.reset();
}

void setModuleState(ModuleState state) {
    const Locked<Programs> programs;
    programs->moduleBroken = state == ModuleState::Broken;
    if (state == ModuleState::Running)
        programs->start(kModuleId);
    else
        programs->processIds.erase(kModuleId);
}

void startModuleIfFlagged() {
    if (hasFile(consoleFolder(), kModuleId, "flags/boot2.flag"))
        setModuleState(ModuleState::Running);
}

void addProcess(u64 programId, u64 processId) {
    Locked<Programs>()->processIds[programId] = processId;
}

std::optional<u64> processIdOf(u64 programId) {
    const Locked<Programs> programs;
    const auto process = programs->processIds.find(programId);
    return process != programs->processIds.end() ? std::optional(process->second) : std::nullopt;
}

} // namespace host

Result pmdmntInitialize() {
    return s_debugMonitor.open(__func__);
}

void pmdmntExit() {
    s_debugMonitor.close(__func__);
}

Result pmdmntGetProcessId(u64* processId, u64 programId) {
    if (const Result failure = s_debugMonitor.admit(__func__, {programId}))
        return failure;
    return deliver(host::processIdOf(programId), processId);
}

Result pmdmntGetApplicationProcessId(u64* processId) {
    if (const Result failure = s_debugMonitor.admit(__func__))
        return failure;
    // The handle is gone at the end of this line, before `processIdOf` locks again. A title whose
    // process was terminated is still set here and leads to `kNotFound` below.
    const std::optional<u64> title = Locked<Programs>()->title;
    return title ? deliver(host::processIdOf(*title), processId) : host::kNotFound;
}

Result pminfoInitialize() {
    return s_information.open(__func__);
}

void pminfoExit() {
    s_information.close(__func__);
}

Result pminfoGetProgramId(u64* programId, u64 processId) {
    if (const Result failure = s_information.admit(__func__, {processId}))
        return failure;
    const Locked<Programs> programs;
    // The map is keyed by program, hence the search. Should two programs share a process id, the
    // smaller program id wins.
    for (const auto& [program, process] : programs->processIds)
        if (process == processId)
            return deliver(program, programId);
    return host::kNotFound;
}

Result pmshellInitialize() {
    return s_shell.open(__func__);
}

void pmshellExit() {
    s_shell.close(__func__);
}

Result pmshellLaunchProgram(u32 flags, const NcmProgramLocation* location, u64* processId) {
    const u64 programId = location->program_id;
    if (const Result failure = s_shell.admit(__func__, {flags, programId, location->storageID}))
        return failure;
    // The current folder is the console's once `fsdevMountSdmc` has entered it. A missing file is
    // reported ahead of a refusal, even for a program that runs.
    if (!hasFile(".", programId, "exefs.nsp"))
        return host::kNotFound;

    const Locked<Programs> programs;
    const bool broken = programId == host::kModuleId && programs->moduleBroken;
    if (broken || programs->processIds.contains(programId))
        return host::kRefused;
    return deliver(programs->start(programId), processId);
}

Result pmshellTerminateProgram(u64 programId) {
    if (const Result failure = s_shell.admit(__func__, {programId}))
        return failure;
    return Locked<Programs>()->processIds.erase(programId) ? 0 : host::kNotFound;
}

Result nsInitialize() {
    return s_applications.open(__func__);
}

void nsExit() {
    s_applications.close(__func__);
}

Result nsGetApplicationControlData(NsApplicationControlSource /*source*/, u64 programId,
                                   NsApplicationControlData* data, std::size_t size,
                                   u64* actualSize) {
    if (const Result failure = s_applications.admit(__func__, {programId}))
        return failure;
    // The buffer has to hold the whole structure, icon included, though only the 0x4000 bytes of
    // `nacp` are written and counted.
    if (size < sizeof *data)
        return host::kInvalidArgument;

    const Locked<Programs> programs;
    const auto title = programs->titleNames.find(programId);
    if (title == programs->titleNames.end())
        return host::kNotFound;
    data->nacp = {};
    // `copy` adds no terminating zero; the cleared field supplies it for names of up to 511 bytes.
    // Longer ones fill the field and are cut at 512.
    title->second.copy(data->nacp.lang[0].name, sizeof data->nacp.lang[0].name);
    *actualSize = sizeof data->nacp;
    return 0;
}

Result nacpGetLanguageEntry(NacpStruct* nacp, NacpLanguageEntry** entry) {
    if (const Result failure = host::report(__func__))
        return failure;
    // Entries are tried in order, and an author alone is enough.
    const auto filled = std::ranges::find_if(nacp->lang, [](const NacpLanguageEntry& language) {
        return language.name[0] != '\0' || language.author[0] != '\0';
    });
    *entry = filled != std::end(nacp->lang) ? filled : nullptr;
    return 0;
}
