/*
 * Measures a PNG held in memory by decoding it in full with libpng's simplified API and then
 * dropping the pixels, so a good header over broken data still gives no size.
 */
#include "engine/render/ImageDecode.h"

#include <png.h>

#include <vector>

namespace Engine {

std::optional<ImageSize> DecodeImage(ByteView bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // A header claiming more pixels a side than pictures have is not read.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    // At four bytes a pixel and at most 4096 a side, the buffer stays within 64 MiB.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

}  // namespace Engine
