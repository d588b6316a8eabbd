#pragma once

#include "model/byte_sink.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace scorivel {

// The one layer that touches files. Everything above it works on bytes.

// NotRegular: a pipe, a device or a socket where a file was expected; TimedOut: a pipe
// that did not deliver its end in time.
enum class FileReadError { None, Missing, NotPermitted, IsFolder, ReadError, TooLarge, NotRegular, TimedOut };

struct FileContents {
    FileReadError error = FileReadError::None;
    std::string bytes;
};

// The whole file, read in binary, or its first maxBytes bytes. Only a regular file is
// read; anything else is NotRegular at once, without waiting for a writer.
FileContents readWholeFile(const std::string& path, std::size_t maxBytes = static_cast<std::size_t>(-1));

// The whole file when it holds at most limit bytes; otherwise TooLarge and no bytes, so
// that a huge file cannot fill the memory.
FileContents readFileUpTo(const std::string& path, std::size_t limit);

// Like readFileUpTo, but a pipe or a device is read too, until its end, within limit bytes,
// for a file the user names on purpose (<(printf ...)): it is TimedOut once timeout passes
// without a byte (a FIFO nobody writes). waiting, when given, is called once when a quarter
// of it has passed before the first byte, so that the user hears why nothing happens.
FileContents readStreamUpTo(const std::string& path, std::size_t limit, std::chrono::milliseconds timeout,
                            const std::function<void()>& waiting = {});

// Why a file could not be read, naming it; Windows-1252 (the path is taken as UTF-8).
std::string readFailureText(FileReadError error, const std::string& path);

// After a failed save of path in this thread: "Enregistrement du fichier « path » impossible :
// le disque est plein." (Windows-1252), the file and the cause.
std::string saveFailureText(const std::string& path);

// replaceFileSafely (model/safe_file.h): path gets what produce writes, or stays untouched.
bool saveFileAtomically(const std::string& path, const std::function<bool(ByteSink&)>& produce);
bool saveFileAtomically(const std::string& path, std::string_view bytes);

} // namespace scorivel
