// The folder of built assets. Pictures, rigs, particle files and sounds are all asked for by their name in it.
//
// Only regular files are read, and only up to a size for their kind, so that a pipe or a device in an asset's place
// never blocks the game and a huge file is refused before a byte of it is read.
//
// Pictures come in two sets: the first at one pixel a design unit, and a sharp one at SharpScale pixels a unit in the
// folder SharpFolder, which large screens load. A picture has the same size in design units in either set.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velkit {

class Assets {
public:
    static constexpr std::string_view SharpFolder = "sharp";
    static constexpr float SharpScale = 2;
    /// The asset build's table of every picture's size in design units, the same in both sets: `{"NAME": [w, h]}`.
    static constexpr std::string_view PictureSizesFile = "picture-sizes.json";

    /// Unless set: the folder named by TINKERLOT_ASSETS, or else "assets" beside the program or library.
    static const std::string& root();
    static void setRoot(std::string folder);

    /// An absolute name stays as it is.
    static std::string pathOf(std::string_view name);
    static bool exists(std::string_view name);
    /// Limits on what is read, far above the largest file of each kind that the game ships (442 KB for a picture,
    /// 83 KB for a rig, 22 KB for the voice table): anything larger is damaged.
    static constexpr std::size_t LargestPicture = 8 << 20;
    static constexpr std::size_t LargestText = 1 << 20;

    /// The whole file, or nothing: also for anything that is not a regular file, or that is larger than `limit`, which
    /// is refused unread with a line in the debug log. The caller reports what is missing, since it knows what kind of
    /// thing it wanted.
    static std::optional<std::string> read(std::string_view name, std::size_t limit = LargestText);
    /// The same for a file given by its own path, which is taken as it stands.
    static std::optional<std::string> readPath(const std::string& path, std::size_t limit);
    /// The first `count` bytes, or all if there are fewer, under the same rules.
    static std::optional<std::string> readStart(std::string_view name, std::size_t count, std::size_t limit);

    /// The set that a frame of this size loads: the sharp one once the frame is half as large again as the design, or
    /// more, on either axis; there the first set would be enlarged by that much.
    static float pictureScaleFor(float frameWidth, float frameHeight, float designWidth, float designHeight);
    /// Pixels a design unit of the pictures in use, 1 unless chosen.
    static float pictureScale();
    static void usePictureScale(float scale);

    struct PictureFile {
        std::string name;  ///< as `read` takes it
        float scale;       ///< pixels a design unit
    };
    /// Where a picture (or a rig's atlas) is read from: the sharp set's file when that set is in use and has it, or
    /// else the first set's. Only a plain name has a twin: one with a folder ("./NAME" too) stands as it is.
    static PictureFile pictureFile(std::string_view name);
};

}  // namespace velkit
