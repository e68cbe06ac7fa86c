/*
 * Turns a trace and the two stems of a mix into the margins of the spoken lines. spokenLines makes
 * time spans from the starts and stops of voice files, blockPowers reduces a stem to one power per
 * 100 ms, measure joins the two by block number, and summarize condenses the result. Block 12
 * means the time from 1.2 to 1.3 s in both lists of powers, so the trace and the stems must count
 * from the same moment. measure has to run before summarize, which takes the median and the shares
 * from measured lines alone.
 */
#include "tools/margins/Margins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace margins {
namespace {

constexpr int Rate = 48000;
constexpr int BlockFrames = Rate / 10;
/// A block counts as spoken if the line there is no more than this under its loudest block.
constexpr double SpeechRange = 20;
constexpr double Silence = -70;
// The highest margin given, and the margin of a line with no power at all beside it, where the
// ratio would be infinite.
constexpr double NoRest = 60;

/// One channel of the K-weighting at 48 kHz: a high shelf, then a high pass.
class KWeighting {
public:
    // The filters remember earlier samples, so each channel needs its own object and must pass its
    // samples in order, without a gap between blocks.
    double operator()(double x) { return pass(pass(x, Shelf, shelf_), HighPass, highPass_); }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    static constexpr Biquad Shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                                  0.73248077421585};
    static constexpr Biquad HighPass{1, -2, 1, -1.99004745483398, 0.99007225036621};

    // `z` carries two partial sums on to the next sample. z[0] must be set first, because it needs
    // the old z[1].
    static double pass(double x, const Biquad& f, double (&z)[2]) {
        const double y = f.b0 * x + z[0];
        z[0] = f.b1 * x - f.a1 * y + z[1];
        z[1] = f.b2 * x - f.a2 * y;
        return y;
    }

    double shelf_[2] = {}, highPass_[2] = {};
};

// Copied, as a chunk may start at an address that does not suit a 32-bit read. The bytes are taken
// in the machine's own order, which must be little-endian as in the file. The caller sees to it
// that four bytes are there.
std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

}  // namespace

// A power of 0.01 gives -20.691. Zero has no logarithm and gives -200, far below Silence, so
// measure does not count such a block as spoken.
double loudnessOf(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200; }

std::vector<double> blockPowers(const std::string& wavFile) {
    std::ifstream file(wavFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE"))
        throw std::runtime_error(wavFile + ": not a WAV file");
    std::size_t data = 0, size = 0;
    bool isForm = false;
    // A chunk is an 8-byte head, its content, and a padding byte if the size is odd: a size of 5
    // moves on by 14.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + size + (size & 1)) {
        const std::string id = bytes.substr(at, 4);
        size = wordAt(bytes, at + 4);
        // The loop's condition keeps the subtraction from wrapping below zero. Past this check,
        // reads within `size` stay inside the file.
        if (size > bytes.size() - at - 8) throw std::runtime_error(wavFile + ": a chunk runs past the end of the file");
        if (id == "fmt " && size >= 16) {
            // The low half is the format, 1 for PCM, and the high half the channels. The 16 bytes
            // asked for above reach just to the bits per sample, the high half of the word at `at
            // + 20`.
            const std::uint32_t kind = wordAt(bytes, at + 8);  // format and channels
            isForm = kind == (2u << 16 | 1) && wordAt(bytes, at + 12) == Rate && (wordAt(bytes, at + 20) >> 16) == 16;
        } else if (id == "data") {
            // The search ends here with `size` still that of the data, which the frame count uses.
            // The format must therefore come before the data. An offset of 0 can stand for "none",
            // as content starts at 20 at the earliest.
            data = at + 8;
            break;
        }
    }
    if (!isForm || !data) throw std::runtime_error(wavFile + ": not 48 kHz 16-bit stereo");

    KWeighting left, right;
    std::vector<double> powers;
    double sum = 0;
    const std::size_t frames = size / 4;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::int16_t pair[2];
        std::memcpy(pair, bytes.data() + data + 4 * frame, 4);
        const double l = left(pair[0] / 32768.0), r = right(pair[1] / 32768.0);
        sum += l * l + r * r;
        // A block that is not full at the end is dropped: 10000 frames give two blocks, and the
        // last 400 count for nothing.
        if ((frame + 1) % BlockFrames == 0) {
            powers.push_back(sum / BlockFrames);
            sum = 0;
        }
    }
    return powers;
}

std::vector<Line> spokenLines(std::istream& trace, const std::set<std::string>& voices, const Lengths& lengths,
                              double stopTail) {
    std::vector<Line> lines;
    std::map<std::string, std::vector<std::size_t>> sounding;  // by file, the lines that may still speak, oldest first
    std::string text;
    while (std::getline(trace, text)) {
        std::istringstream words(text);
        double seconds = 0;
        std::string event, file;
        if (!(words >> seconds >> event)) continue;
        // Takes the one space after the event, so the rest of the text is the file name, with any
        // spaces inside it.
        words.get();
        std::getline(words, file);
        if (!voices.contains(file)) continue;
        std::vector<std::size_t>& copies = sounding[file];
        // Copies that have run out go first, so that a stop reaches one that still speaks.
        std::erase_if(copies, [&](std::size_t line) { return lines[line].end <= seconds; });
        if (event == "sound") {
            // Positions are kept and not pointers, because `lines` may move as it grows.
            copies.push_back(lines.size());
            lines.push_back({file, seconds, seconds + lengths(file)});
        } else if (event == "stop" && !copies.empty()) {
            Line& line = lines[copies.front()];
            // A stop cannot make a line longer: with an end at 5.0 s, a stop at 4.9 and a tail of
            // 0.25 leave it at 5.0.
            line.end = std::min(line.end, seconds + stopTail);
            copies.erase(copies.begin());
        }
    }
    return lines;
}

void measure(std::vector<Line>& lines, const std::vector<double>& voices, const std::vector<double>& rest) {
    for (Line& line : lines) {
        // The blocks that lie at least half inside the line.
        const auto first = static_cast<std::size_t>(std::max(0.0, std::round(line.start / BlockSeconds)));
        // A line from 1.23 to 2.06 s takes blocks 12 to 20. One too short for a block, or past the
        // end of the stem, leaves both loops idle and stays unmeasured.
        const auto last = std::min(voices.size(), static_cast<std::size_t>(std::round(line.end / BlockSeconds)));
        double loudest = Silence;
        for (std::size_t block = first; block < last; ++block) loudest = std::max(loudest, loudnessOf(voices[block]));
        double line_ = 0, others = 0;
        int spoken = 0;
        for (std::size_t block = first; block < last; ++block) {
            // Leaves the pauses in a line out of both sums. With a loudest block of -18 the bound
            // is -38; with one of -60 it is Silence, -70.
            if (loudnessOf(voices[block]) < std::max(Silence, loudest - SpeechRange)) continue;
            // Both sums run over the same blocks, so their ratio is that of the means: 0.04
            // against 0.004 is 10 LU. Where the rest stem is shorter, it counts as silent.
            line_ += voices[block];
            others += block < rest.size() ? rest[block] : 0;
            ++spoken;
        }
        line.isMeasured = spoken > 0;
        if (line.isMeasured)
            line.margin = others > 0 ? std::min(NoRest, loudnessOf(line_) - loudnessOf(others)) : NoRest;
    }
}

Summary summarize(const std::vector<Line>& lines) {
    Summary summary;
    summary.lines = std::ssize(lines);
    std::vector<double> margins;
    for (const Line& line : lines) {
        if (line.isMeasured) margins.push_back(line.margin);
    }
    summary.measured = std::ssize(margins);
    if (!margins.empty()) {
        std::ranges::sort(margins);
        const std::size_t middle = margins.size() / 2;
        // An even count takes the mean of the middle two: 4, 8, 12 and 20 give 10. With nothing
        // measured, the figures stay 0.
        summary.medianMargin = margins.size() % 2 ? margins[middle] : (margins[middle - 1] + margins[middle]) / 2;
        summary.shareOver10 =
            static_cast<double>(std::ranges::count_if(margins, [](double m) { return m >= 10; })) / margins.size();
        summary.under6 = std::ranges::count_if(margins, [](double m) { return m < 6; });
    }

    // Where two lines or more speak: sweep their starts and ends in order.
    std::vector<std::pair<double, int>> edges;
    for (const Line& line : lines) {
        // A line of no length would have its end sorted before its start and bring the count below
        // zero.
        if (line.end <= line.start) continue;
        edges.push_back({line.start, 1});
        edges.push_back({line.end, -1});
    }
    std::ranges::sort(edges);  // an end before a start at the same moment
    int speaking = 0;
    double since = 0;
    for (const auto& [at, change] : edges) {
        // Lines at 0 to 3, 2 to 5 and 4 to 6 s give 2 s and two overlaps. A third voice joining
        // two does not count as a new overlap, as the count rises only on the step from one to
        // two.
        if (speaking >= 2) summary.overlapSeconds += at - since;
        if (speaking == 1 && change > 0) ++summary.overlaps;
        speaking += change;
        since = at;
    }
    return summary;
}

std::set<std::string> readVoiceTable(const std::string& file) {
    std::ifstream in(file);
    // With exceptions turned off, a file that is missing or is not JSON gives a value that is no
    // object, and so ends in the error below. A row without a first item still throws, from at().
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object() || !table.contains("lines")) throw std::runtime_error(file + ": not a voice table");
    std::set<std::string> voices;
    for (const nlohmann::json& row : table["lines"]) voices.insert(row.at(0).get<std::string>());
    return voices;
}

}  // namespace margins
