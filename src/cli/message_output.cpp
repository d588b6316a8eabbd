#include "cli/cli.h"

#include "model/message_text.h"
#include "model/text.h"

#include <cstdio>

namespace scorivel::cli {

void printMessage(std::string_view text)
{
    printLine(messageToUtf8(text));
}

void printLine(std::string_view utf8)
{
    // A title, a team name or a file name may hold ESC or BEL: shown, never obeyed.
    const std::string line = visibleControls(utf8, true) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace scorivel::cli
