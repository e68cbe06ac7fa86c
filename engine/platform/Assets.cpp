/*
 * Turns asset names into paths under one root folder, and reads them through a single bounded
 * reader. The root is worked out on first use and then kept until `setRoot` changes it. The
 * picture scale is process-wide state too: `pictureFile` consults it at each call, so a change
 * affects only later lookups.
 */
#include "engine/platform/Assets.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Immortal.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

namespace fs = std::filesystem;

/// The shared library that holds this code, or else the running program.
fs::path ownFile() {
    Dl_info info{};
    // `dladdr` finds the module that contains this function's address. In a plain executable the
    // name need not be a full path, so anything but a `.so` goes through `/proc/self/exe` instead.
    if (dladdr(reinterpret_cast<void*>(&ownFile), &info) && fs::path(info.dli_fname).extension() == ".so") {
        return info.dli_fname;
    }
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

std::string& rootFolder() {
    static Immortal<std::string> folder;
    return folder.value;
}

float scaleInUse = 1;

/// At most `count` bytes from the start of the file at `path`. The open does not wait, since a pipe would block it
/// until a writer came; once open, only a regular file of at most `limit` bytes is read.
std::optional<std::string> readFile(const std::string& path, std::size_t count, std::size_t limit) {
    // Closes the file on every return below, the refusals included.
    struct Descriptor {
        int number;
        ~Descriptor() {
            if (number >= 0) close(number);
        }
    } const descriptor{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (descriptor.number < 0) return std::nullopt;

    struct stat file {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read,
    // even if the path is given to another meanwhile.
    if (fstat(descriptor.number, &file) != 0) return std::nullopt;
    if (!S_ISREG(file.st_mode)) {
        log("Refused %s: not a regular file", path.c_str());
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(file.st_size);
    // The whole file's size is held against `limit`, even when only its start is wanted, and
    // before any buffer is allocated.
    if (size > limit) {
        log("Refused %s: %zu bytes, more than the %zu that such a file may have", path.c_str(), size, limit);
        return std::nullopt;
    }

    std::string bytes(std::min(size, count), '\0');
    // `read` may deliver less than it was asked for, so the loop goes on from `done` until the
    // buffer is full. An empty file skips it and gives an empty string, which is not the same as
    // nothing.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(descriptor.number, bytes.data() + done, bytes.size() - done);
        // A signal came before any byte did: nothing is lost, so the same read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;  // the file shrank, or cannot be read
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace

const std::string& Assets::root() {
    // Empty means not yet chosen, so `setRoot("")` brings the default back at the next call. A
    // variable that is set but empty counts as unset.
    if (rootFolder().empty()) {
        const char* given = std::getenv("TINKERLOT_ASSETS");
        setRoot(given && *given ? fs::path(given) : ownFile().parent_path() / "assets");
    }
    return rootFolder();
}

void Assets::setRoot(std::string folder) { rootFolder() = std::move(folder); }

std::string Assets::pathOf(std::string_view name) { return fs::path(root()) / name; }

bool Assets::exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(pathOf(name), ignored);
}

std::optional<std::string> Assets::read(std::string_view name, std::size_t limit) {
    return readFile(pathOf(name), limit, limit);
}

std::optional<std::string> Assets::readPath(const std::string& path, std::size_t limit) {
    return readFile(path, limit, limit);
}

std::optional<std::string> Assets::readStart(std::string_view name, std::size_t count, std::size_t limit) {
    return readFile(pathOf(name), count, limit);
}

float Assets::pictureScaleFor(float frameWidth, float frameHeight, float designWidth, float designHeight) {
    constexpr float Enlargement = 1.5f;
    // Either axis is enough. For a design of 1000 by 600, a frame of 1500 by 600 gives the sharp
    // scale, and one of 1499 by 899 gives 1.
    const bool large = frameWidth >= Enlargement * designWidth || frameHeight >= Enlargement * designHeight;
    return large ? SharpScale : 1;
}

float Assets::pictureScale() { return scaleInUse; }

void Assets::usePictureScale(float scale) { scaleInUse = scale; }

Assets::PictureFile Assets::pictureFile(std::string_view name) {
    // The scale is compared exactly, so the sharp set is used only when `usePictureScale` was
    // given SharpScale itself.
    if (scaleInUse == SharpScale && name.find('/') == std::string_view::npos) {
        std::string sharp = (fs::path(SharpFolder) / name).string();
        if (exists(sharp)) return {std::move(sharp), SharpScale};
    }
    // The scale goes with the file and not with the set in use: a picture that has no sharp twin
    // reports 1, and so keeps its size in design units.
    return {std::string(name), 1};
}

}  // namespace velkit
