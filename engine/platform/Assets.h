// The folder of built assets. Pictures, rigs, particle files and sounds are all asked for by their name in it.
//
// Pictures come in two sets: the first at one pixel a design unit, and a sharp one at SharpScale pixels a unit in the
// folder SharpFolder, which large screens load. A picture has the same size in design units in either set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkit {

class Assets {
public:
    static constexpr std::string_view SharpFolder = "sharp";
    static constexpr float SharpScale = 2;

    /// Unless set: the folder named by TINKERLOT_ASSETS, or else "assets" beside the program or library.
    static const std::string& root();
    static void setRoot(std::string folder);

    /// An absolute name stays as it is.
    static std::string pathOf(std::string_view name);
    static bool exists(std::string_view name);
    /// The whole file, or nothing. The caller reports what is missing, since it knows what kind of thing it wanted.
    static std::optional<std::string> read(std::string_view name);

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
