// What every window driver reads the same way from the pixels it grabs.
#include "WindowDriver.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Backend.h"
#include "vcl/Graphics.h"

namespace {

// The square of the distance, left without its root because it is only compared: black to white
// gives 3 * 255 * 255 = 195075, well inside an int.
int Distance(const Rgb& a, const Rgb& b) {
    const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

// The limit holds for each channel on its own and includes 40 itself. Likeness does not carry
// over: grey 0 is like grey 40, and 40 like 80, but 0 is not like 80, so a group needs a centre to
// be measured from.
bool Alike(const Rgb& a, const Rgb& b) {
    constexpr int kShade = 40;
    return std::abs(a.red - b.red) <= kShade && std::abs(a.green - b.green) <= kShade &&
           std::abs(a.blue - b.blue) <= kShade;
}

TRgb ToTRgb(const Rgb& colour) {
    return {static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
            static_cast<std::uint8_t>(colour.blue)};
}

}  // namespace

FormLayout EmbeddedLayout(const std::string& resource) {
    const auto description = vcl::backend::LoadResource(resource);
    if (!description) throw std::out_of_range("the test embeds no resource " + resource);
    return ReadFormLayout(*description);
}

Painted PaintedIn(const Pixels& pixels) {
    constexpr int kFrame = 3;
    const auto key = [](const Rgb& c) { return std::tuple(c.red, c.green, c.blue); };
    std::map<std::tuple<int, int, int>, std::pair<Rgb, int>> counts;
    for (int y = kFrame; y < pixels.height - kFrame; ++y) {
        for (int x = kFrame; x < pixels.width - kFrame; ++x) {
            const Rgb& colour = pixels.At(x, y);
            // A colour's first pixel enters it with a count of 0, a later one finds that entry;
            // both are then counted.
            auto& [seen, count] = counts.try_emplace(key(colour), colour, 0).first->second;
            ++count;
        }
    }
    // Nothing lies inside the frame when either side is 6 pixels or less; both colours are then
    // black.
    if (counts.empty()) return {};
    // The largest group of like colours, then its commonest colour.
    const auto groupSize = [&](const Rgb& centre) {
        int size = 0;
        for (const auto& [_, entry] : counts) {
            if (Alike(entry.first, centre)) size += entry.second;
        }
        return size;
    };
    Rgb centre = counts.begin()->second.first;
    int largest = 0;
    for (const auto& [_, entry] : counts) {
        // A group is judged by its total: with 100 pixels of grey 230, 90 of grey 235 and 120 of
        // black, the greys win by 190 to 120, though black is the commonest single colour.
        if (const int size = groupSize(entry.first); size > largest)
            std::tie(centre, largest) = std::tie(entry.first, size);
    }
    Rgb background = centre;
    int commonest = 0;
    for (const auto& [_, entry] : counts) {
        if (Alike(entry.first, centre) && entry.second > commonest) std::tie(background, commonest) = entry;
    }
    // Starting from the background makes a control of one colour report that colour as its text
    // too.
    Rgb text = background;
    for (const auto& [_, entry] : counts) {
        if (Distance(entry.first, background) > Distance(text, background)) text = entry.first;
    }
    return {background, text};
}

double Contrast(const Rgb& a, const Rgb& b) {
    return ContrastRatio(ToTRgb(a), ToTRgb(b));
}

::testing::AssertionResult IsNear(const Rgb& seen, const Rgb& expected) {
    if (Alike(seen, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << seen << " is not near " << expected;
}

// The focus is read before each Tab, so the walk begins with the control that has it now and ends
// with the focus one Tab past the last name returned.
std::vector<std::string> TabWalk(const WindowDriver& window, int count) {
    std::vector<std::string> visited;
    for (int i = 0; i < count; ++i) {
        visited.push_back(window.Focused());
        window.Press(Key::Tab);
    }
    return visited;
}

std::vector<SeenMessage> EnterAndEscapeIn(const WindowDriver& window, const std::vector<std::string>& boxes) {
    return AnswerMessages([&] {
        for (const std::string& box : boxes) {
            window.Focus(box);
            window.Press(Key::Enter);
            window.Press(Key::Escape);
        }
    });
}
