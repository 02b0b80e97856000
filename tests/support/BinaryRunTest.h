#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

/// Runs the real executable through the shell with its settings store in a fresh temporary
/// directory per test.
class BinaryRunTest : public ::testing::Test {
  protected:
    struct Result {
        int status = -1;
        std::string out;  // standard output
        std::string err;  // standard error
    };
    /// Runs the executable with the arguments (shell words) and standard input.
    Result run(const std::string& arguments, const std::string& input = "") {
        return runAlone("--data-dir '" + dir.path() + "/store' " + arguments, input);
    }
    /// Runs the executable with these arguments only (the user's data directory, were it used,
    /// in the test's directory).
    Result runAlone(const std::string& arguments, const std::string& input = "") {
        const std::string errFile = dir / "stderr.txt";
        const std::string inFile = dir / "stdin.txt";
        std::ofstream(inFile) << input;
        const std::string command = "XDG_DATA_HOME='" + dir.path() + "/home' " + launcher + " '" +
                                    RF_BINARY + "' " + arguments + " <'" + inFile + "' 2>'" +
                                    errFile + "'";
        Result r;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            r.out.append(buffer, n);
        int raw = pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errFile);
        r.err.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
    /// Writes a script into the test's directory; returns its path.
    std::string writeScript(const std::string& text) {
        const std::string file = dir / "run.script";
        std::ofstream(file) << text;
        return file;
    }

    TempDir dir;
    /// A command the executable is started through (like setpriv), or "".
    std::string launcher;
};

}  // namespace testsupport
