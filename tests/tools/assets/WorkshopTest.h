// A fixture with a source folder and a build folder of the test's own.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/TemporaryFolder.h"
#include "tools/assets/Bitmap.h"
#include "tools/assets/Build.h"
#include "tools/assets/Files.h"

namespace workshop {

inline constexpr std::uint32_t RedPixel = 0xffff0000, BluePixel = 0xff0000ff, ClearPixel = 0;

class WorkshopTest : public testing::Test {
protected:
    /// Gets the font out of the way, which every first build copies.
    WorkshopTest() {
        std::filesystem::create_directories(root / "sources");
        build();
    }

    void source(const std::string& file, const std::string& content) const {
        std::filesystem::create_directories((root / "sources" / file).parent_path());
        writeFile(root / "sources" / file, content);
    }
    void drawing(const std::string& file, const std::string& content) const {
        source(file, "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
    }

    BuildReport build() const { return buildAssets({root / "sources", root / "out", root / "stamps"}); }
    /// What a build without problems made.
    std::vector<std::string> built() const {
        const BuildReport report = build();
        EXPECT_THAT(report.problems, testing::IsEmpty());
        return report.built;
    }
    void expectProblem(const std::string& file, const std::string& reason) const {
        using testing::HasSubstr;
        EXPECT_THAT(build().problems, testing::ElementsAre(testing::AllOf(HasSubstr(file), HasSubstr(reason))));
    }
    Path output(const std::string& name) const { return root / "out" / name; }

    velkit::TemporaryFolder folder;
    Path root = folder.path();
};

}  // namespace workshop
