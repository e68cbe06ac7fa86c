#include "tools/replay/Toddler.h"

#include <algorithm>

using namespace velkit;

namespace replay {
namespace {

constexpr const char* RingPicture = "Indication2.png";
constexpr const char* HandPicture = "Common_Indication_Hand.png";
constexpr const char* JoystickPicture = "joystick.png";
/// From the centre of the hand's picture.
constexpr Point Fingertip{-28, 42};

/// Long enough to see a pulse change.
constexpr double GlanceSeconds = 0.1;
/// Long enough to see a moving hand go its whole way.
constexpr double WatchSeconds = 4;
/// Units a tick: less than the smallest target, so that none is jumped over.
constexpr float Stride = 25;
/// A little more than the farthest that a tool's working end is from the finger.
constexpr float WideScribble = 480;
constexpr float SmallScribble = 100;
constexpr float PanelMargin = 12;

Rect screen() {
    const Size size = Director::shared().windowSize();
    return {0, 0, size.width, size.height};
}

Point onScreen(Point point) {
    return {std::clamp(point.x, 1.f, screen().right() - 1), std::clamp(point.y, 1.f, screen().top() - 1)};
}

Point centreOf(const Node& node) { return screenBox(node).centre(); }

/// A blinking hint counts even at the moment when it has faded out; hidden ones are parked off the screen.
bool isHinting(const Node& node) {
    return node.isRunningActions() && node.parent() && node.parent()->isShown() && screen().contains(centreOf(node));
}

bool isOnThePanel(Point point) {
    const Rect finger = Rect::around(point, {2 * PanelMargin, 2 * PanelMargin});
    return std::ranges::any_of(panelButtons(),
                               [&](const auto& button) { return screenBox(*button).intersects(finger); });
}

/// The levels put the panel away while a part is held.
bool isPanelAway() {
    return std::ranges::none_of(panelButtons(), [](const auto& button) { return button->isShown(); });
}

Point farthestFrom(Point origin, const std::vector<Point>& points) {
    return std::ranges::max(points, {}, [origin](Point point) { return distance(origin, point); });
}

}  // namespace

void Toddler::play() {
    while (!isDone()) {
        if (!(chance(0.5f) && followAHint())) fidget();
        wait(between(0.05f, 0.3f));
    }
}

Toddler::Sights Toddler::look() {
    struct Glimpse {
        Ref<Node> node;
        Point position;
        float scale;
    };
    std::vector<Glimpse> before;
    for (const Ref<Node>& node : findAll<Node>()) {
        if (node->isRunningActions()) before.push_back({node, node->position(), node->scaleX()});
    }
    wait(GlanceSeconds);

    Sights sights;
    for (const auto& [node, position, scale] : before) {
        const auto* sprite = dynamic_cast<Sprite*>(node.get());
        if (sprite && sprite->imageName() == RingPicture) {
            if (isHinting(*node)) sights.rings.push_back(node);
        } else if (sprite && sprite->imageName() == HandPicture) {
            if (isHinting(*node))
                (node->position() == position ? sights.stillHands : sights.movingHands).push_back(node);
        } else if (node->scaleX() != scale && canBeSeen(*node)) {
            sights.pulsing.push_back(node);
        }
    }
    for (const Ref<Sprite>& joystick : spritesOf(JoystickPicture)) {
        if (canBeSeen(*joystick)) sights.joysticks.push_back(joystick);
    }
    return sights;
}

/// False if nothing catches the eye.
bool Toddler::followAHint() {
    const Sights sights = look();
    const auto tapOrCarry = [this](Point point, float tapShare) { chance(tapShare) ? tap(point) : carry(point); };

    // Each kind of sight has the same pull, however many there are of it.
    std::vector<std::function<void()>> urges;
    const auto offer = [&](const Nodes& nodes, std::function<void(const Node&)> gesture) {
        if (!nodes.empty()) urges.push_back([this, &nodes, gesture] { gesture(*oneOf(nodes)); });
    };
    offer(sights.rings, [&](const Node& ring) { tapOrCarry(pointOn(ring), 0.6f); });
    offer(sights.pulsing, [&](const Node& part) { tapOrCarry(pointOn(part), 0.2f); });
    offer(sights.stillHands, [&](const Node& hand) { tapOrCarry(pointedAtBy(hand), 0.4f); });
    offer(sights.movingHands, [&](const Node& hand) { copy(hand); });
    offer(sights.joysticks, [&](const Node& joystick) { drive(joystick); });

    if (urges.empty()) return false;
    oneOf(urges)();
    return true;
}

void Toddler::fidget() {
    const Point start = anywhere();
    if (chance(0.6f)) return tap(start);
    if (chance(0.7f)) return carry(start);
    if (!press(start)) return;
    rub(Rect::around(start, {between(50, 300), between(50, 200)}));
    session_.up();
}

void Toddler::tap(Point point) {
    if (!press(point)) return;
    wait(between(0.03f, 0.2f));
    session_.up();
}

void Toddler::drive(const Node& joystick) {
    const Rect base = screenBox(joystick);
    const Point pushed = base.centre() + Point{base.width / 5, between(-base.height, base.height) / 4};
    if (!press(base.centre())) return;
    const double letGo = session_.seconds() + between(3, 10);
    while (session_.seconds() < letGo && canBeSeen(joystick) && !isDone()) session_.move(near(pushed, 6), 0.1);
    session_.up();
}

/// Drags from one end of the hand's way to the other, in the direction in which the hand mostly goes.
void Toddler::copy(const Node& hand) {
    std::vector<Point> way{centreOf(hand)};
    session_.until(WatchSeconds, [&] {
        if (isHinting(hand)) way.push_back(centreOf(hand));
        return !isHinting(hand) || isDone();
    });
    Point from = farthestFrom(way.front(), way);
    Point to = farthestFrom(from, way);

    int nearing = 0;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float gain = distance(way[i - 1], to) - distance(way[i], to);
        nearing += (gain > 0) - (gain < 0);
    }
    // A hand that goes there and back does not say which end is the start.
    if ((nearing < 0) != chance(0.2f)) std::swap(from, to);

    const Point aside = Point{Fingertip.x * between(0, 2), Fingertip.y * between(-0.5f, 1)};
    carry(from + aside, to + aside);
}

/// Picks up whatever is at `from`, looks again, and takes it to what has appeared.
void Toddler::carry(Point from, std::optional<Point> towards) {
    const Sights before = look();
    std::vector<Point> ringsBefore;
    for (const Ref<Node>& ring : before.rings) ringsBefore.push_back(ring->position());
    const bool wasPanelAway = isPanelAway();

    if (!press(from)) return;
    if (towards) glide(*towards);

    const Sights now = look();
    Nodes newRings = now.rings, newPulses = now.pulsing;
    std::erase_if(newRings, [&](const Ref<Node>& ring) { return std::ranges::count(ringsBefore, ring->position()); });
    std::erase_if(newPulses, [&](const Ref<Node>& node) { return std::ranges::count(before.pulsing, node); });
    // A child tries harder with something in its hand.
    const bool isKeen = !newRings.empty() || (isPanelAway() && !wasPanelAway) || chance(0.15f);
    const float reach = isKeen ? WideScribble : SmallScribble;

    if (!now.rings.empty()) {
        bringTo(*oneOf(newRings.empty() ? now.rings : newRings), reach);
    } else if (!newPulses.empty()) {
        bringTo(*oneOf(newPulses), reach);
    } else if (towards) {
        scribble(*towards, reach, [] { return true; });
        glide(*towards);
    } else if (!now.pulsing.empty() && chance(0.4f)) {
        bringTo(*oneOf(now.pulsing), reach);
    } else if (isKeen && chance(0.7f)) {
        rub(screen());
    } else {
        glide(now.stillHands.empty() || chance(0.5f) ? anywhere() : pointedAtBy(*oneOf(now.stillHands)));
    }
    session_.up();
}

void Toddler::bringTo(const Node& target, float reach) {
    const Point centre = centreOf(target);
    const auto isWaiting = [&] { return isHinting(target) && distance(centreOf(target), centre) < Stride; };
    glide(centre);
    if (chance(0.8f)) scribble(centre, reach, isWaiting);
    // A brush or a torch only begins its work at the ring.
    if (reach == WideScribble && isPanelAway() && chance(0.75f)) rub(screen());
    // Some parts only fit when they are let go.
    if (isWaiting()) glide(centre);
}

bool Toddler::press(Point point) {
    point = onScreen(point);
    if (isDone() || isOnThePanel(point)) return false;
    session_.down(point);
    return true;
}

void Toddler::glide(Point to) {
    const Point from = session_.finger();
    const int steps = 1 + static_cast<int>(distance(from, onScreen(to)) / Stride);
    for (int step = 1; step <= steps && !isDone(); ++step) {
        session_.move(lerp(from, onScreen(to), static_cast<float>(step) / steps));
    }
}

/// Goes round in widening loops.
void Toddler::scribble(Point centre, float reach, const std::function<bool()>& isWorthIt) {
    const float growth = between(35, 60) / (2 * std::numbers::pi_v<float>);
    float angle = between(0, 2 * std::numbers::pi_v<float>);
    for (float radius = Stride; radius < reach && isWorthIt() && !isDone();) {
        session_.move(onScreen(centre + Point{std::cos(angle), std::sin(angle)} * radius));
        const float turn = Stride / radius;
        angle += turn;
        radius += growth * turn;
    }
}

/// Goes to and fro from the top of the region to its bottom.
void Toddler::rub(Rect region) {
    const float drop = between(25, 45);
    bool isRightwards = chance(0.5f);
    for (float y = region.top() - between(0, drop); y > region.y; y -= drop) {
        glide({isRightwards ? region.right() : region.x, y});
        isRightwards = !isRightwards;
    }
}

void Toddler::wait(double seconds) {
    session_.until(seconds, [this] { return isDone(); });
}

Point Toddler::pointOn(const Node& node) {
    const Rect box = screenBox(node);
    return chance(0.6f) ? box.centre() : within(box);
}

Point Toddler::pointedAtBy(const Node& hand) {
    const Point tip = hand.parent() ? hand.parent()->toWorld(hand.position() + Fingertip) : centreOf(hand);
    return chance(0.5f) ? tip : near(lerp(tip, centreOf(hand), 0.5f), 45);
}

/// Things draw the eye more than the ground between them does.
Point Toddler::anywhere() {
    auto things = findAll<Sprite>();
    std::erase_if(things, [](const Ref<Sprite>& sprite) { return !canBeSeen(*sprite); });
    return things.empty() || chance(0.3f) ? within(screen()) : pointOn(*oneOf(things));
}

}  // namespace replay
