#include "cli/cli.h"

#include <cstdio>

namespace scorivel::cli {

int runTrace(const std::vector<std::string>&)
{
    std::fputs("scorivel-cli: trace is not available yet\n", stderr);
    return 2;
}

} // namespace scorivel::cli
