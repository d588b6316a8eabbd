#pragma once

#include "model/byte_sink.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace scorivel {

// The one layer that touches files. Everything above it works on bytes.

enum class FileReadError { None, Missing, NotPermitted, IsFolder, ReadError, TooLarge };

struct FileContents {
    FileReadError error = FileReadError::None;
    std::string bytes;
};

// The whole file, read in binary, or its first maxBytes bytes.
FileContents readWholeFile(const std::string& path, std::size_t maxBytes = static_cast<std::size_t>(-1));

// The whole file when it holds at most limit bytes; otherwise TooLarge and no bytes, so
// that a huge file or an endless device (/dev/zero) cannot fill the memory.
FileContents readFileUpTo(const std::string& path, std::size_t limit);

// Why a file could not be read, naming it; Windows-1252 (the path is taken as UTF-8).
std::string readFailureText(FileReadError error, const std::string& path);

// Replaces path with what produce writes, or leaves it untouched: the bytes go to a
// temporary file in the same folder, every write is checked, the file is synced and then
// renamed over path. A target without any write permission bit is refused, also for
// root. Returns false on any failure, after removing the temporary file.
bool saveFileAtomically(const std::string& path, const std::function<bool(ByteSink&)>& produce);
bool saveFileAtomically(const std::string& path, std::string_view bytes);

} // namespace scorivel
