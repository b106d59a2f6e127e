#include "art/core/Output.h"

#include <cstdio> // Has to precede the JPEG header.

#include <jpeglib.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kJpegQuality = 93;
constexpr std::string_view kScrambleTrailer = "dataencrypto";

std::string encodePng(const Canvas& picture) {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(picture.surface(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode the picture");
    return bytes;
}

std::string encodeJpeg(const Canvas& picture) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(picture.width());
    encoder.image_height = static_cast<JDIMENSION>(picture.height());
    encoder.input_components = 4;
    encoder.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Colour at full resolution keeps coloured outlines crisp.
    encoder.comp_info->h_samp_factor = 1;
    encoder.comp_info->v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    cairo_surface_flush(picture.surface());
    JSAMPROW row = cairo_image_surface_get_data(picture.surface());
    for (int y = 0; y < picture.height(); ++y, row += cairo_image_surface_get_stride(picture.surface()))
        jpeg_write_scanlines(&encoder, &row, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

void scramble(std::string& bytes) {
    for (char& byte : bytes)
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(SALON_SCRAMBLE_KEY));
    bytes += kScrambleTrailer;
}

/// Replaces the file in one step, since two families that share a sheet may write it at once.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::string draft = path.string() + '.' + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace

void Output::save(const std::string& name, const std::string& bytes) const {
    if (savesAssets())
        writeFile(m_order->assetFolder / name, bytes);
}

void Output::save(const std::string& name, const Canvas& picture) const {
    if (!savesAssets())
        return;
    std::string bytes = name.ends_with(".jpg") ? encodeJpeg(picture) : encodePng(picture);
    // The game unscrambles these two extensions only.
    if (m_order->scramble && (name.ends_with(".png") || name.ends_with(".jpg")))
        scramble(bytes);
    save(name, bytes);
}

void Output::savePreview(const std::string& name, const Canvas& picture) const {
    const std::filesystem::path path = m_order->contactFolder / (name + ".png");
    writeFile(path, encodePng(picture));
    std::cout << path.string() + '\n';
}

void Output::show(const std::string& name, const Canvas& picture) {
    if (savesContactSheets())
        m_exhibits.push_back({name, picture});
}

} // namespace art
