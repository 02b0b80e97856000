#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#ifdef __EMSCRIPTEN__
#include "web/src/PageState.h"
#endif

int main(int argc, char** argv) {
    app::RunOptions options;
    if (auto status = app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
        return *status;
    int status = 0;
    {
        app::GameRunner runner(std::move(options));
#ifdef __EMSCRIPTEN__
        web::exposeState(runner);
#endif
        status = runner.run();
    }
#ifdef __EMSCRIPTEN__
    // In a page the run's frames yielded to the browser, so this return would reach no caller
    // that ends the run: exit ends it (and the page reports the status).
    std::exit(status);
#endif
    return status;
}
