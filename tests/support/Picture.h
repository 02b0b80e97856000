#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/XvfbDisplay.h"

namespace testsupport {

/// A PNG read back for checks: RGB(A) pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Reads a PNG; empty when it cannot be read.
    static Picture load(const std::string& file) {
        Picture p;
        int channels = 0;
        if (std::uint8_t* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4)) {
            p.rgba.assign(data, data + std::size_t(p.width) * p.height * 4);
            stbi_image_free(data);
        }
        return p;
    }
    /// The colour at a pixel, measured from the top-left corner.
    std::array<int, 3> at(int x, int y) const {
        const std::size_t i = (std::size_t(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    /// Pixels inside a box (top-left x, y, size w x h) whose colour passes a test.
    int count(int x, int y, int w, int h,
              const std::function<bool(const std::array<int, 3>&)>& test) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += test(at(i, j)) ? 1 : 0;
        return n;
    }
};

/// True when two colours differ by at most tolerance in every channel.
inline bool near(const std::array<int, 3>& a, const std::array<int, 3>& b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

/// True when two colours have the same hue and saturation whatever their brightness (a colour
/// seen through a dark veil of the overlay): each channel over the brightest one within tolerance.
inline bool sameTint(const std::array<int, 3>& a, const std::array<int, 3>& b, float tolerance) {
    const float ma = float(std::max({a[0], a[1], a[2], 1})),
                mb = float(std::max({b[0], b[1], b[2], 1}));
    for (int i = 0; i < 3; ++i)
        if (std::abs(float(a[i]) / ma - float(b[i]) / mb) > tolerance)
            return false;
    return true;
}

/// Runs the rotorfall executable on the tests' X server with a settings store of its own;
/// returns its exit status, with what it wrote to standard error in err.
inline int runRotorfall(const TempDir& dir, const std::string& arguments, std::string& err) {
    const std::string errFile = dir / "stderr.txt";
    const std::string command = "DISPLAY=" + XvfbDisplay::shared().name() + " '" +
                                std::string(RF_BINARY) + "' --data-dir '" + dir.path() +
                                "/store' " + arguments + " </dev/null >/dev/null 2>'" + errFile +
                                "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(errFile);
    err.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

/// The presentation test fixture's data root (one lit scene "Look").
inline std::string lookFixture() {
    return std::string(RF_FIXTURE_DIR) + "/present";
}

}  // namespace testsupport
