#pragma once

#include "engine/Geometry.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

// What the command lines of the player and the driver have in common.

namespace veltrow {

inline void addSizeOption(CLI::App& app, Size& size) {
    const auto parse = [&size](const std::string& text) {
        constexpr int kSmallest = 200;
        constexpr int kLargest = 4096;
        int width = 0;
        int height = 0;
        char extra = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
            std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", "expected WxH, each from 200 to 4096, such as 680x1210");
        }
        size = {static_cast<float>(width), static_cast<float>(height)};
    };
    app.add_option_function<std::string>("--size", parse, "The scene's size (default: 680x1210)")
        ->type_name("WxH");
}

/// The exit status when the program is to end here: after --help or --version, or one line on a bad option.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    constexpr int kBadUsage = 2;
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        logProblem(std::string(error.what()) + " (see --help)");
        return kBadUsage;
    }
    return std::nullopt;
}

} // namespace veltrow
