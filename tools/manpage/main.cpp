// Writes the manual page of rotorfall from its template, with the options of the game's own
// command line: rotorfall-manpage TEMPLATE OUTPUT (run by the build).
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ManualPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rotorfall-manpage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "rotorfall-manpage: cannot read the template \"" << argv[1] << "\"\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << app::manualPage(text.str());
    out.close();
    if (!out) {
        std::cerr << "rotorfall-manpage: cannot write \"" << argv[2] << "\"\n";
        return 1;
    }
    return 0;
}
