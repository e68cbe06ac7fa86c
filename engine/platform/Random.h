// Random numbers: the system's in play, repeatable ones once seeded.
#pragma once

#include <cstdint>

namespace velkit {

/// For the game's choices.
std::uint32_t randomNumber();

/// For particles, from 0 up to but not including 1. It is a stream of its own, so that a change to the art does not
/// alter the choices of a seeded game.
float particleRandom();

/// From now on both streams follow from `seed`.
void seedRandom(std::uint32_t seed);

}  // namespace velkit
