// Holds a process-wide object that is never destroyed, so that other objects' destructors can still use it at exit.
#pragma once

namespace velkit {

template <typename T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

}  // namespace velkit
