#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

/// A private X server (Xvfb, software GL through Mesa) for the tests of the window, the renderer
/// and windowed runs. Started once per test program on a display it picks itself. ok() is false
/// (with why()) when Xvfb is not installed or fails to start.
class XvfbDisplay {
  public:
    /// The display of this test program (started on first use).
    static XvfbDisplay& shared() {
        static XvfbDisplay display;
        return display;
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    /// True when the server runs.
    bool ok() const { return !display_.empty(); }
    /// Why it does not.
    const std::string& why() const { return why_; }
    /// The display name (":N").
    const std::string& name() const { return display_; }
    /// Points this process's windows at the server.
    void useInThisProcess() const { setenv("DISPLAY", display_.c_str(), 1); }

  private:
    XvfbDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number it took once it accepts clients.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb is not installed or did not start (scripts/setup installs it)";
            if (pid_ > 0)
                waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return;
        }
        display_ = ":" + number;
    }

    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

}  // namespace testsupport

#if defined(__SANITIZE_ADDRESS__)
/// The software GL driver allocates on its own threads from a library it unloads at exit, so
/// the leak checker cannot tell those blocks from leaks; windowed tests run in the plain build.
#define RF_SKIP_UNDER_LEAK_CHECKER() \
    GTEST_SKIP()                     \
        << "windowed tests run in the plain build (the GL driver confuses the leak checker)"
#else
#define RF_SKIP_UNDER_LEAK_CHECKER() \
    do {                             \
    } while (false)
#endif

/// Skips the current test with a message when there is no X server for it.
#define RF_REQUIRE_DISPLAY()                                                      \
    do {                                                                          \
        RF_SKIP_UNDER_LEAK_CHECKER();                                             \
        auto& rfDisplay = ::testsupport::XvfbDisplay::shared();                   \
        if (!rfDisplay.ok())                                                      \
            GTEST_SKIP() << "no display for windowed tests: " << rfDisplay.why(); \
    } while (false)
