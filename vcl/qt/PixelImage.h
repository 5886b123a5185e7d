// An image as the Qt backend keeps it among the program's resources: this
// header, then `height` rows of `width` premultiplied ARGB pixels, each a
// 32-bit word in the machine's byte order. The build writes it from an image
// file (tools/ImagePixels.cpp), so that the program decodes nothing to show it.
#pragma once

#include <cstdint>

namespace vcl::qt {

struct PixelImageHeader {
    std::uint32_t width;
    std::uint32_t height;
};

}  // namespace vcl::qt
