#pragma once

#include "model/byte_sink.h"

#include <functional>
#include <string>
#include <string_view>

namespace scorivel {

// Named temporaries start with this and carry the PID of their process, so that the next
// save in the same folder can tell a leftover of a killed process from a save under way.
inline constexpr std::string_view temporaryPrefix = ".scorivel-tmp-";

// Removes the named temporaries of processes that are gone. Returns how many it removed.
int removeLeftoverTemporaries(const std::string& folder);

// How replaceFileSafely gets its temporary: an unnamed one where the system has them
// (nothing to leave behind on a kill), else a named one; tests choose the second.
enum class TemporaryKind { UnnamedWherePossible, NamedOnly };

// Replaces path with what produce writes, or leaves it untouched: the bytes go to a
// temporary file in the same folder, every write is checked, the file is synced and then
// renamed over path. A target without any write permission bit is refused, also for
// root. A symbolic link is followed where the kernel follows it for this user; a link that
// leads nowhere is refused. The temporary's name does not depend on the target's.
bool replaceFileSafely(const std::string& path, const std::function<bool(ByteSink&)>& produce,
                       TemporaryKind kind = TemporaryKind::UnnamedWherePossible);

// The same, with the old contents written first: after any failure the file is the old
// one, after success the old one followed by the whole block. A missing file is created.
bool appendToFileSafely(const std::string& path, const std::function<bool(ByteSink&)>& produce);

// The export and trace output: a regular or new file is replaced or appended to safely;
// an existing pipe or device, and any name under /dev or /proc (/dev/stdout), is written
// directly, and a FIFO without a reader fails at once instead of waiting.
bool writeOutputFile(const std::string& path, bool append, std::string_view bytes);
bool writeOutputFile(const std::string& path, bool append, const std::function<bool(ByteSink&)>& produce);

// Why this thread's last failed replaceFileSafely, appendToFileSafely or writeOutputFile
// failed, as a French clause in UTF-8: "le disque est plein".
std::string lastWriteFailureCause();

} // namespace scorivel
