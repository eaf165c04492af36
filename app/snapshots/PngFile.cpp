/*
 * Writes rasters as PNG files and reads PNG files back as plain RGB, through libpng's png_image
 * record. Write puts the data in a ".part" file and renames it only after libpng reports success;
 * Read checks the signature before handing the path to libpng. Failures come back as text in the
 * caller's error string, which is left untouched on success.
 */
#include "app/snapshots/PngFile.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "app/snapshots/Raster.h"

namespace app {

// libpng's simplified interface reports failures in the image record instead
// of jumping out of the caller, so no setjmp crosses our C++ frames.
bool PngFile::Write(const std::string& path, const Raster& raster, std::string& error) {
    if (raster.Width() <= 0 || raster.Height() <= 0) {
        error = "cannot write an empty picture to '" + path + "'";
        return false;
    }
    // Zeroed first, as libpng expects of a record it has not yet filled in; the version and the
    // size follow.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(raster.Width());
    image.height = static_cast<png_uint_32>(raster.Height());
    image.format = PNG_FORMAT_RGB;
    const std::string partial = path + ".part";
    // The zero asks for no conversion to 8 bits, as the samples are bytes already. The stride is a
    // row's length, three bytes a pixel: 21 for a width of 7.
    const int written = png_image_write_to_file(&image, partial.c_str(), 0, raster.Pixels().data(),
                                                static_cast<png_int_32>(raster.Width() * 3), nullptr);
    if (written == 0) {
        error = "cannot write '" + path + "': " + image.message;
        png_image_free(&image);
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        // The message is built before the clean-up, because remove reuses ec and would overwrite
        // the reason the rename failed.
        error = "cannot write '" + path + "': " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

std::optional<PngFile::Image> PngFile::Read(const std::string& path, std::string& error) {
    // The signature first: the simplified reader's message for a file of
    // another kind says less than this.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open '" + path + "'";
        return std::nullopt;
    }
    png_byte signature[8] = {};
    const size_t got = std::fread(signature, 1, sizeof signature, file);
    std::fclose(file);
    // png_sig_cmp gives 0 for a match. A file shorter than eight bytes is refused here as well.
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
        error = "'" + path + "' is not a PNG file";
        return std::nullopt;
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = "cannot read '" + path + "': " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    Image result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    // The file's own format must be noted now, since the next assignment to format replaces it
    // with the one wanted for output.
    result.colour = (image.format & PNG_FORMAT_FLAG_COLOR) != 0;
    result.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format just set, so the buffer must be sized after it. A 7 by
    // 5 picture needs 105 bytes.
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr) == 0) {
        error = "cannot read '" + path + "': " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

} // namespace app
