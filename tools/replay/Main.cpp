/*
 * Passes the arguments after the program's name and the standard streams to runTool.
 */
#include <iostream>

#include "tools/replay/Tool.h"

int main(int count, char** arguments) {
    return replay::runTool({arguments + 1, arguments + count}, std::cin, std::cout, std::cerr);
}
