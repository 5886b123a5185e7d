// The resources embedded in a program for the web: each registers itself
// under its name before the program starts (see vcl_add_resources).
#pragma once

#include <string_view>

namespace vcl::web {

struct ResourceRegistration {
    ResourceRegistration(const char* name, std::string_view bytes);
};

}  // namespace vcl::web
