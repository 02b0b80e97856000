#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    if (auto status = app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
        return *status;
    return app::GameRunner(std::move(options)).run();
}
