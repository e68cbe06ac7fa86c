/*
 * Reads a property list of particle emitters into recipes, and refuses the file as a whole if one
 * of them is wrong. A table maps each key to a member of the recipe, and the member's type selects
 * the overload that parses the element after the key. Each finished recipe is then checked against
 * limits that the simulation relies on. Keys left out keep the recipe's defaults.
 */
#include "engine/graphics/ParticleRecipe.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <variant>

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"

namespace velkit {
namespace {

/// Far beyond any real effect; a file that asks for more would stall the game.
constexpr float MostParticles = 5000;

using Recipe = EmitterRecipe;
using Field = std::variant<std::string Recipe::*, std::vector<Color> Recipe::*, bool Recipe::*, float Recipe::*,
                           Spread Recipe::*>;

// A key that is not listed here makes the file fail, so a new member needs an entry, and a type
// that Field holds.
const std::map<std::string_view, Field> Fields = {
    {"picture", &Recipe::picture},
    {"colors", &Recipe::colors},
    {"burst", &Recipe::burst},
    {"rate", &Recipe::rate},
    {"duration", &Recipe::duration},
    {"headStart", &Recipe::headStart},
    {"trails", &Recipe::trails},
    {"life", &Recipe::life},
    {"x", &Recipe::x},
    {"y", &Recipe::y},
    {"heading", &Recipe::heading},
    {"speed", &Recipe::speed},
    {"drag", &Recipe::drag},
    {"gravity", &Recipe::gravity},
    {"sway", &Recipe::sway},
    {"size", &Recipe::size},
    {"growth", &Recipe::growth},
    {"angle", &Recipe::angle},
    {"spin", &Recipe::spin},
    {"opacity", &Recipe::opacity},
    {"fadeIn", &Recipe::fadeIn},
    {"fadeOut", &Recipe::fadeOut},
};

/// The blank-separated numbers of an element; none if it holds anything else.
template <class Number>
std::vector<Number> numbersIn(pugi::xml_node value, std::ios_base& (*base)(std::ios_base&) = std::dec) {
    std::istringstream text(value.child_value());
    std::vector<Number> numbers;
    while (!(text >> std::ws).eof()) {
        // A stray character discards the numbers before it too: "1,2" stops at the comma and gives
        // none.
        if (!(text >> base >> numbers.emplace_back())) return {};
        if (text.eof()) break;
    }
    return numbers;
}

bool read(pugi::xml_node value, std::string& text) { return !(text = value.child_value()).empty(); }

bool read(pugi::xml_node value, bool& flag) {
    const std::string_view name = value.name();
    flag = name == "true";
    return flag || name == "false";
}

bool read(pugi::xml_node value, float& number) {
    const auto numbers = numbersIn<float>(value);
    if (numbers.size() != 1) return false;
    number = numbers.front();
    return true;
}

bool read(pugi::xml_node value, Spread& spread) {
    const auto numbers = numbersIn<float>(value);
    if (numbers.empty() || numbers.size() > 2) return false;
    // "5" sets both ends to 5; "1 3" gives 1 to 3.
    spread = {numbers.front(), numbers.back()};
    return true;
}

bool read(pugi::xml_node value, std::vector<Color>& colors) {
    colors.clear();
    for (const unsigned rgb : numbersIn<unsigned>(value, std::hex)) {
        // ff8000 gives 255, 128 and 0, as each cast keeps just the low eight bits.
        colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb)});
    }
    return !colors.empty();
}

bool isSound(const Recipe& recipe) {
    // An estimate of the most particles alive together: a burst of 10 with rate 20, lives up to 2
    // and a head start of 3 counts 10 + 20 * 5 = 110. Lives below one second count as one, which
    // holds the births of each second to the limit as well.
    const float atOnce = recipe.burst + recipe.rate * (std::max(recipe.life.high, 1.f) + recipe.headStart);
    // The life must be above zero because drawing divides a particle's age by it.
    return !recipe.picture.empty() && recipe.life.low > 0 && recipe.life.high >= recipe.life.low &&
           std::min({recipe.burst, recipe.rate, recipe.headStart, recipe.drag}) >= 0 && atOnce <= MostParticles;
}

bool read(pugi::xml_node dict, Recipe& recipe) {
    for (const pugi::xml_node key : dict.children("key")) {
        const auto field = Fields.find(key.child_value());
        const auto readMember = [&](auto member) { return read(key.next_sibling(), recipe.*member); };
        if (field == Fields.end() || !std::visit(readMember, field->second)) return false;
    }
    return isSound(recipe);
}

}  // namespace

std::vector<EmitterRecipe> loadParticleFile(const std::string& file) {
    pugi::xml_document document;
    bool sound = document.load_string(Assets::read(file).value_or("").c_str());
    std::vector<Recipe> recipes;
    for (const pugi::xml_node dict : document.child("plist").child("array").children("dict")) {
        sound = sound && read(dict, recipes.emplace_back());
    }
    if (sound && !recipes.empty()) return recipes;
    reportMissing("particles", file);
    return {};
}

}  // namespace velkit
