#pragma once

#include "app/platform.h"
#include "model/championship.h"

#include <string>

namespace scorivel {

// What a read of the championship file gives besides the record: read is loadedFromFile;
// notice is a text for the user about a file that was read all the same (Windows-1252),
// empty when all is well, which the caller shows once the file is open.
struct ChampionshipRead {
    bool read = false;
    std::string notice;
    explicit operator bool() const { return read; }
};

// Reads c.fileName into the record (the caller has reset it) and shows every failure to the
// user.
ChampionshipRead readChampionshipFile(Championship& c, Platform& platform);

// Writes c.fileName safely; shows the file and the cause when it fails.
bool writeChampionshipFile(const Championship& c, Platform& platform);

} // namespace scorivel
