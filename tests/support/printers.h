#pragma once

#include "app/command_id.h"
#include "model/view_id.h"

#include <ostream>

namespace scorivel {

// Failures name views and commands by their numbers.
inline std::ostream& operator<<(std::ostream& out, ViewId view)
{
    return out << viewNumber(view);
}

inline std::ostream& operator<<(std::ostream& out, Command command)
{
    return out << command.number();
}

} // namespace scorivel
