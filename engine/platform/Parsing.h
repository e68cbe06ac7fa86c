// Strict readers for the numbers on the hosts' command lines and in scripts: all of the text must make sense.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace velkit {

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

inline constexpr int LargestFrameSide = 8192;

/// "WxH", in pixels.
inline std::optional<Size> parseFrameSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (width < 1 || height < 1 || width > LargestFrameSide || height > LargestFrameSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace velkit
