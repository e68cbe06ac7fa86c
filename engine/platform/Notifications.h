// Named notifications between parts that do not know each other.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkit {

/// Posted after the render surface was re-created.
inline constexpr const char* ComeToForeground = "event_come_to_foreground";

class Notifications {
public:
    /// The observer is called for as long as this is kept.
    using Subscription = std::shared_ptr<void>;

    [[nodiscard]] static Subscription observe(std::string name, std::function<void()> observer);
    /// Calls the observers in the order in which they subscribed. They may subscribe and unsubscribe meanwhile.
    static void post(const std::string& name);
};

}  // namespace velkit
