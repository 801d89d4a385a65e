// Reads and replaces files so that nobody ever gets half of one.
#pragma once

#include <optional>
#include <string>

namespace inidoc {

/// All the bytes of the file, or nothing when any of them can't be read. `absent` is set to whether
/// the file system said that neither the file nor its copy aside exists.
std::optional<std::string> readWholeFile(const std::string& path, bool& absent);

/// Gives the file the content `text`. When this fails, or the process dies in it, `readWholeFile`
/// still finds the old content or the new.
bool replaceWholeFile(const std::string& path, const std::string& text);

} // namespace inidoc
