/*
 * Starts the program: the command line may settle the exit status at once, otherwise a GameRunner
 * supplies it. The runner is destroyed before the host gets that status.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/platform/ProgramHost.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    if (auto status = app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
        return *status;
    engine::ProgramHost& host = engine::ProgramHost::current();
    int status = 0;
    {
        app::GameRunner runner(std::move(options));
        host.runStarted([&runner] {
            // Before the first frame the reported state is the JSON text null.
            return runner.framesRun() > 0 ? runner.state().dump() : std::string("null");
        });
        status = runner.run();
    }
    return host.runEnded(status);
}
