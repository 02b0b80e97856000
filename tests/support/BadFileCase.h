#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

/// A malformed or missing asset file: what a loader must refuse with an error naming the file.
struct BadFileCase {
    const char* label;
    /// File name in the test's folder; the label "missing" writes no file.
    const char* file;
    std::string bytes;
    /// A part of the error that says what is wrong.
    const char* mention;

    /// Writes the file into dir (unless it is the missing one); its path.
    std::string writeInto(const TempDir& dir) const {
        const std::string path = dir.path() + "/" + file;
        if (std::string(label) != "missing")
            std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// Expects the error to start with the file's path and to say what is wrong.
    void expectNamed(const std::string& error, const std::string& path) const {
        EXPECT_EQ(error.find(path + ": "), 0u) << error;
        EXPECT_NE(error.find(mention), std::string::npos) << error;
    }
};

}  // namespace testsupport
