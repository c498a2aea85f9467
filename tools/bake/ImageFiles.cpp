/*
 * Converts between Image and the PNG and JPEG formats, with libpng's simplified API and libjpeg.
 * Pixel's bytes in the order r, g, b, a match the layouts asked for, so pixel memory is handed
 * over directly. PNG failures become exceptions with the library's message.
 */
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tools/bake/Image.h"

// This header does not include what it needs, so it has to come after <cstdio>.
#include <jpeglib.h>

namespace bake {
namespace {

constexpr int kJpegQuality = 95;

png_image NewPng() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

}  // namespace

Image LoadPng(const std::filesystem::path& path) {
    png_image png = NewPng();
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // The header has to be read first for the size; the format set here makes libpng convert
        // whatever the file holds to four bytes a pixel.
        png.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error(path.string() + ": " + png.message);
}

std::string EncodePng(const Image& image) {
    png_image png = NewPng();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Quicker both to write and to load, for somewhat larger files.
    // An upper bound for the buffer; the write replaces it with the real size, to which the string
    // is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Image& image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // Given a null buffer, libjpeg allocates one itself. It is complete once compression has
    // finished, and stays ours to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = static_cast<JDIMENSION>(image.width);
    jpeg.image_height = static_cast<JDIMENSION>(image.height);
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is skipped, so alpha is dropped without any blending.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space, and resets quality and sampling, which therefore follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Full-resolution colour: subsampling would smear the edges of flat shapes.
    jpeg.comp_info[0].h_samp_factor = 1;
    jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        auto* row = const_cast<JSAMPLE*>(&image.At(0, y).r);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

}  // namespace bake
