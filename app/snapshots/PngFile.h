#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Raster;

// PNG files of rasters; the one place that speaks libpng.
class PngFile {
public:
    // What a PNG file holds, as read back.
    struct Image {
        int width = 0;
        int height = 0;
        bool colour = false;      // colour rather than grey
        bool alpha = false;       // with an alpha channel
        std::vector<uint8_t> rgb; // rows top to bottom, three bytes a pixel
    };

    // Writes the raster as an 8-bit RGB PNG. The picture appears whole or
    // not at all (written beside it, then renamed), so a reader never sees
    // half a file. False, with `error` saying why, when it cannot be written.
    static bool Write(const std::string& path, const Raster& raster, std::string& error);
    // Reads a PNG file; nothing, with `error` saying why, when it is no PNG.
    static std::optional<Image> Read(const std::string& path, std::string& error);
};

} // namespace app
