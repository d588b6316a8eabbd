#include "cli/cli.h"

#include <cstdio>

namespace scorivel::cli {

int runImport(const std::vector<std::string>&)
{
    std::fputs("scorivel-cli: import is not available yet\n", stderr);
    return 2;
}

} // namespace scorivel::cli
