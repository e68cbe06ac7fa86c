#include "engine/platform/Assets.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Immortal.h"

namespace velkit {
namespace {

namespace fs = std::filesystem;

/// The shared library that holds this code, or else the running program.
fs::path ownFile() {
    Dl_info info{};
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

}  // namespace

const std::string& Assets::root() {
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

std::optional<std::string> Assets::read(std::string_view name) {
    const std::string path = pathOf(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

float Assets::pictureScaleFor(float frameWidth, float frameHeight, float designWidth, float designHeight) {
    constexpr float Enlargement = 1.5f;
    const bool large = frameWidth >= Enlargement * designWidth || frameHeight >= Enlargement * designHeight;
    return large ? SharpScale : 1;
}

float Assets::pictureScale() { return scaleInUse; }

void Assets::usePictureScale(float scale) { scaleInUse = scale; }

Assets::PictureFile Assets::pictureFile(std::string_view name) {
    if (scaleInUse == SharpScale && name.find('/') == std::string_view::npos) {
        std::string sharp = (fs::path(SharpFolder) / name).string();
        if (exists(sharp)) return {std::move(sharp), SharpScale};
    }
    return {std::string(name), 1};
}

}  // namespace velkit
