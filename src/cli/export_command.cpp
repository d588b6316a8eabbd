#include "cli/cli.h"

#include <cstdio>

namespace scorivel::cli {

int runExport(const std::vector<std::string>&)
{
    std::fputs("scorivel-cli: export is not available yet\n", stderr);
    return 2;
}

} // namespace scorivel::cli
