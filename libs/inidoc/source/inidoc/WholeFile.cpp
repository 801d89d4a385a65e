#include "WholeFile.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace inidoc {

namespace {

constexpr std::size_t kReadChunk = 4096;

// The two siblings get removed unasked, so their names are none that a user would give a backup.

/// Where the new content waits until it is complete.
std::string draftPath(const std::string& path) {
    return path + ".inidoc-new";
}

/// Where the old file waits while the draft takes its name.
std::string asidePath(const std::string& path) {
    return path + ".inidoc-old";
}

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, Close>;

/// Renaming would also replace what writing must not: a read-only file or, moved aside, a folder.
bool isWritableOrMissing(const std::string& path) {
    const File file(std::fopen(path.c_str(), "r+b"));
    return file || errno == ENOENT;
}

/// True once every byte is in the file and it is closed.
bool writeFile(const std::string& path, const std::string& text) {
    File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && std::fclose(file.release()) == 0;
}

bool renameOver(const std::string& draft, const std::string& path, const std::string& aside) {
    if (std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    if (errno != EEXIST)
        return false;

    // The card's file system may refuse a name that is taken. Since `path` exists, a file that is
    // already aside is stale.
    std::remove(aside.c_str());
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return false;
    if (std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::rename(aside.c_str(), path.c_str());
    return false;
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path, bool& absent) {
    // Made first, so that no string is freed between an `fopen` and the look at its `errno`.
    const std::string aside = asidePath(path);
    File file(std::fopen(path.c_str(), "rb"));
    // A process that died between two renames has left the only copy aside.
    if (!file && errno == ENOENT)
        file.reset(std::fopen(aside.c_str(), "rb"));
    absent = !file && errno == ENOENT;
    if (!file)
        return std::nullopt;

    std::string text;
    while (!std::feof(file.get())) {
        const std::size_t size = text.size();
        text.resize(size + kReadChunk);
        text.resize(size + std::fread(&text[size], 1, kReadChunk, file.get()));
        if (std::ferror(file.get()))
            return std::nullopt;
    }
    return text;
}

bool replaceWholeFile(const std::string& path, const std::string& text) {
    if (!isWritableOrMissing(path))
        return false;

    const std::string draft = draftPath(path);
    const std::string aside = asidePath(path);
    std::remove(draft.c_str());
    const bool replaced = writeFile(draft, text) && renameOver(draft, path, aside);
    std::remove(replaced ? aside.c_str() : draft.c_str());
    return replaced;
}

} // namespace inidoc
