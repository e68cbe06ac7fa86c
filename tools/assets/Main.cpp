// tinkerlot-assets: builds the game's files from their text sources. See assets/README.md.
#include <unistd.h>

#include <iostream>

#include "tools/assets/Build.h"
#include "tools/assets/SheetCutter.h"

namespace {

using namespace workshop;

/// A terminal gets one line that counts up; a log gets a line for each tenth.
void showProgress(std::size_t done, std::size_t total) {
    static const bool isTerminal = isatty(STDOUT_FILENO);
    if (!isTerminal && done * 10 / total == (done - 1) * 10 / total) return;
    std::cout << "assets: " << done << " of " << total << (isTerminal && done < total ? '\r' : '\n') << std::flush;
}

/// The stamps of build/assets are in build/asset-stamps, and likewise for any other folder.
Path stampFolderOf(const Path& outputs) {
    std::string folder = std::filesystem::absolute(outputs / "").lexically_normal().parent_path();
    if (folder.ends_with("assets")) folder.pop_back();
    return folder + "-stamps";
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--preview") {
        previewSheet(arguments[1], arguments[2]);
        return 0;
    }
    if (arguments.size() != 2) {
        std::cerr << "usage: tinkerlot-assets SOURCE_DIR OUT_DIR\n"
                     "       tinkerlot-assets --preview DRAWING.svg OUT.png\n";
        return 2;
    }
    const BuildReport report = buildAssets({arguments[0], arguments[1], stampFolderOf(arguments[1])}, showProgress);
    for (const std::string& problem : report.problems) std::cerr << "error: " << problem << '\n';
    return report.problems.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return 1;
}
