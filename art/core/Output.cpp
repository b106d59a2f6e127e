/*
 * Encodes pictures and writes the files of one order. Saving a picture goes from encoding through
 * optional scrambling to the plain save of bytes, which writes only if the order names an asset
 * folder. Previews skip the scrambling and go straight to the contact folder, while shown pictures
 * are gathered in memory.
 */
#include "art/core/Output.h"

#include <cstdio> // Has to precede the JPEG header.

#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kJpegQuality = 90;
constexpr std::string_view kScrambleTrailer = "dataencrypto";

/// Rows of straight RGBA, or of grey and alpha when the picture has no colour: most hair, at half the size.
std::pair<std::vector<png_byte>, png_uint_32> samplesOf(const Canvas& picture) {
    std::vector<png_byte> colored;
    std::vector<png_byte> greys;
    bool hasColor = false;
    const auto byte = [](double channel) { return static_cast<png_byte>(std::lround(std::min(channel, 1.0) * 255)); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color color = picture.pixel(x, y);
            const std::array channels{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
            hasColor = hasColor || channels[0] != channels[1] || channels[0] != channels[2];
            colored.insert(colored.end(), channels.begin(), channels.end());
            // Stops at the first coloured pixel. The grey rows are complete only if none turns up,
            // and only then are they returned. Blue stands for the grey, as the three channels are
            // equal.
            if (!hasColor)
                greys.insert(greys.end(), channels.begin() + 2, channels.end());
        }
    }
    if (hasColor)
        return {std::move(colored), PNG_FORMAT_RGBA};
    return {std::move(greys), PNG_FORMAT_GA};
}

std::string encodePng(const Canvas& picture) {
    const auto [samples, format] = samplesOf(picture);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width()),
                    .height = static_cast<png_uint_32>(picture.height()),
                    .format = format};
    // An upper bound for the buffer; the encoder then puts the real length in `size`, to which the
    // string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, 0);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot encode the picture");
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Canvas& picture) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer with malloc and reports it through these two variables, so
    // it is ours to free.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(picture.width());
    encoder.image_height = static_cast<JDIMENSION>(picture.height());
    encoder.input_components = 4;
    // cairo keeps such a pixel as one native 32-bit word with the alpha on top, so the order of
    // its bytes depends on the machine. The alpha byte is skipped.
    encoder.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // Has to follow the colour space, which it reads, and precede the quality and sampling, which
    // it would reset.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Colour at full resolution keeps coloured outlines crisp.
    encoder.comp_info->h_samp_factor = 1;
    encoder.comp_info->v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    cairo_surface_flush(picture.surface());
    JSAMPROW row = cairo_image_surface_get_data(picture.surface());
    // Rows may be padded, so the pointer moves by the stride rather than the width.
    for (int y = 0; y < picture.height(); ++y, row += cairo_image_surface_get_stride(picture.surface()))
        jpeg_write_scanlines(&encoder, &row, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Frees the buffer on return, after the string has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

void scramble(std::string& bytes) {
    // XOR with the same key undoes itself. The trailer is added afterwards and stays plain, so a
    // reader has to cut it off first.
    for (char& byte : bytes)
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(SALON_SCRAMBLE_KEY));
    bytes += kScrambleTrailer;
}

/// Replaces the file in one step, since two families that share a sheet may write it at once.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The process id keeps two processes from sharing a draft, and the draft lies in the target's
    // own folder, so the rename does not cross file systems.
    const std::string draft = path.string() + '.' + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Checked after closing, so that a failure to flush the last bytes counts too.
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
