// The window as its form description lays it out, read with the layer's own
// reader: the client area and every control's place at 96 DPI, so that the
// tests and benchmarks that need them hold no copy of them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

struct FormLayout {
    int clientWidth = 0, clientHeight = 0;
    std::vector<std::pair<std::string, Place>> controls;  // in the description's order

    // Throws std::out_of_range for a control the description does not hold.
    Place Of(std::string_view control) const;
};

// Throws the reader's Exception for a description it cannot read.
FormLayout ReadFormLayout(std::string_view description);
// The same from a description's file; throws std::runtime_error where there is none.
FormLayout ReadFormLayoutFile(const std::string& path);
