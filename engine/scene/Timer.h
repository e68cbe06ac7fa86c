// One scheduled function of a node: when it is next due, and how often it is still to run.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace velkit {

struct Timer {
    /// Tells one member function from another, whatever its class.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Class>
    static Key keyOf(void (Class::*member)()) {
        static_assert(sizeof member <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &member, sizeof member);
        return key;
    }

    std::optional<Key> key;
    std::function<void()> function;
    float interval = 0;
    unsigned repeatsLeft = 0;
    double dueIn = 0;
    bool isOver = false;
};

}  // namespace velkit
