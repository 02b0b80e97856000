#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    if (auto status = app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
        return *status;
    const int status = app::GameRunner(std::move(options)).run();
#ifdef __EMSCRIPTEN__
    // In a page the run's frames yielded to the browser, so this return reaches no caller that
    // would end the run: exit ends it (and the page reports the status).
    std::exit(status);
#endif
    return status;
}
