/*
 * Keeps weak pointers to observers under each name; the subscription that `observe` returns owns
 * the function, so dropping it ends the observing.
 */
#include "engine/platform/Notifications.h"

#include <map>
#include <vector>

#include "engine/platform/Immortal.h"

namespace velkit {
namespace {

using Observer = std::function<void()>;
using Observers = std::vector<std::weak_ptr<Observer>>;

Observers& observersOf(const std::string& name) {
    static Immortal<std::map<std::string, Observers>> byName;
    return byName.value[name];
}

}  // namespace

Notifications::Subscription Notifications::observe(std::string name, std::function<void()> observer) {
    auto subscription = std::make_shared<Observer>(std::move(observer));
    Observers& observers = observersOf(name);
    // Dead entries are swept out here, so repeated subscribing does not make the list grow without
    // end.
    std::erase_if(observers, [](const auto& entry) { return entry.expired(); });
    observers.push_back(subscription);
    return subscription;
}

void Notifications::post(const std::string& name) {
    // Goes through a copy, since an observer may call `observe` for the same name and so
    // reallocate the list. One added that way first hears the next post.
    for (const auto& entry : Observers(observersOf(name))) {
        if (const auto observer = entry.lock()) (*observer)();
    }
}

}  // namespace velkit
