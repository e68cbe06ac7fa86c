// How well each spoken line stands out of everything that plays with it, measured on the two stems of a mix:
// BS.1770 K-weighted loudness of the line over the rest, in 100 ms blocks, and the time in which two lines speak.
#pragma once

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace margins {

constexpr double BlockSeconds = 0.1;

/// K-weighted power (mean square, both channels summed) of each 100 ms block of a 48 kHz 16-bit stereo WAV file.
/// Throws std::runtime_error if it is not one, or if a chunk claims more than the file holds.
std::vector<double> blockPowers(const std::string& wavFile);

/// LUFS of a K-weighted power.
double loudnessOf(double power);

struct Line {
    std::string file;
    double start = 0;
    double end = 0;           ///< when it ends or is stopped
    double margin = 0;        ///< LU over the rest
    bool isMeasured = false;  ///< false if it never spoke in a whole block
};

/// The seconds of each file, or 0 if it cannot be had.
using Lengths = std::function<double(const std::string& file)>;

/// The spoken lines of a trace ("SECONDS EVENT DETAIL" lines), each from its start to its end or its stop. A line
/// stopped while it speaks is taken to sound for `stopTail` seconds more, the fade that the mix gives it.
std::vector<Line> spokenLines(std::istream& trace, const std::set<std::string>& voices, const Lengths& lengths,
                              double stopTail);

/// Fills in each line's margin from the block powers of the stems.
void measure(std::vector<Line>& lines, const std::vector<double>& voices, const std::vector<double>& rest);

struct Summary {
    int lines = 0;
    int measured = 0;
    double medianMargin = 0;
    double shareOver10 = 0;  ///< of the measured lines, 0 to 1
    int under6 = 0;
    double overlapSeconds = 0;  ///< in which two lines or more speak at once
    int overlaps = 0;
};

Summary summarize(const std::vector<Line>& lines);

/// The table of voice files: the first item of each row of "lines".
std::set<std::string> readVoiceTable(const std::string& file);

}  // namespace margins
