#include "engine/platform/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace velkit {
namespace {

std::optional<std::mt19937> seededChoices;

/// Thousands of draws a frame are too many for the system's generator, which only seeds this one.
std::mt19937& particleStream() {
    static std::mt19937 stream(arc4random());
    return stream;
}

}  // namespace

std::uint32_t randomNumber() { return seededChoices ? (*seededChoices)() : arc4random(); }

float particleRandom() { return static_cast<float>(particleStream()() >> 8) * 0x1p-24f; }

void seedRandom(std::uint32_t seed) {
    seededChoices.emplace(seed);
    particleStream().seed(~seed);
}

}  // namespace velkit
