#include "cli/cli.h"

#include <cstdio>

namespace scorivel::cli {

int runConvert(const std::vector<std::string>&)
{
    std::fputs("scorivel-cli: convert is not available yet\n", stderr);
    return 2;
}

} // namespace scorivel::cli
