#include "model/file_io.h"

#include "model/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorivel {

namespace {

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool close()
    {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// Buffers the many small field writes; a write that stores fewer bytes than asked and
// then cannot go on (a full disk) is a failure.
class FileSink : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}

    bool write(std::string_view bytes) override
    {
        if (failed_)
            return false;
        buffer_.append(bytes);
        if (buffer_.size() >= 65536)
            return flush();
        return true;
    }

    bool flush()
    {
        if (failed_)
            return false;
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed_ = true;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        buffer_.clear();
        return true;
    }

private:
    int fd_;
    std::string buffer_;
    bool failed_ = false;
};

constexpr mode_t anyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is followed so that the file it names is replaced, not the link.
std::string resolveTarget(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr)
            return resolved;
    }
    return path;
}

void syncFolder(const std::string& folder)
{
    // Makes the rename itself durable; not every file system allows it, hence no check.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileContents readWholeFile(const std::string& path, std::size_t maxBytes)
{
    FileContents result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            result.error = FileReadError::Missing;
            break;
        case EACCES:
        case EPERM:
            result.error = FileReadError::NotPermitted;
            break;
        case EISDIR:
            result.error = FileReadError::IsFolder;
            break;
        default:
            result.error = FileReadError::ReadError;
            break;
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = FileReadError::ReadError;
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = FileReadError::IsFolder;
        return result;
    }
    char chunk[65536];
    while (result.bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, maxBytes - result.bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = FileReadError::ReadError;
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return result;
}

FileContents readFileUpTo(const std::string& path, std::size_t limit)
{
    FileContents result = readWholeFile(path, limit + 1);
    if (result.error == FileReadError::None && result.bytes.size() > limit) {
        result.error = FileReadError::TooLarge;
        result.bytes.clear();
    }
    return result;
}

std::string readFailureText(FileReadError error, const std::string& path)
{
    const std::string name = utf8ToWindows1252(path);
    const std::string quoted = w1252("« ") + name + w1252(" »");
    switch (error) {
    case FileReadError::None:
        break;
    case FileReadError::Missing:
        return "Le fichier " + quoted + w1252(" est introuvable.");
    case FileReadError::NotPermitted:
        return "Le fichier " + quoted + w1252(" ne peut pas être ouvert : accès refusé.");
    case FileReadError::IsFolder:
        return quoted + w1252(" est un dossier, pas un fichier.");
    case FileReadError::TooLarge:
        return "Le fichier " + quoted + " est trop volumineux.";
    case FileReadError::ReadError:
        break;
    }
    return "Le fichier " + quoted + w1252(" ne peut pas être lu.");
}

bool saveFileAtomically(const std::string& path, const std::function<bool(ByteSink&)>& produce)
{
    if (path.empty())
        return false;
    const std::string target = resolveTarget(path);

    mode_t mode = 0666; // narrowed by the umask at creation
    bool keepMode = false;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        // Root may write anything, so the permission bits are checked by hand.
        if (!S_ISREG(info.st_mode) || (info.st_mode & anyWriteBit) == 0)
            return false;
        if (::access(target.c_str(), W_OK) != 0)
            return false;
        mode = info.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        return false;
    }

    const std::string folder = folderOf(target);
    const std::string stem = folder + "/." + baseNameOf(target) + ".tmp" + std::to_string(::getpid());
    std::string temporary;
    int rawFd = -1;
    for (int attempt = 0; attempt < 100 && rawFd < 0; ++attempt) {
        temporary = stem + "-" + std::to_string(attempt);
        rawFd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (rawFd < 0 && errno != EEXIST)
            return false;
    }
    if (rawFd < 0)
        return false;
    FileDescriptor fd(rawFd);

    FileSink sink(fd.get());
    bool ok = produce(sink) && sink.flush();
    if (ok && keepMode)
        ok = ::fchmod(fd.get(), mode) == 0;
    ok = ok && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool saveFileAtomically(const std::string& path, std::string_view bytes)
{
    return saveFileAtomically(path, [bytes](ByteSink& sink) { return sink.write(bytes); });
}

} // namespace scorivel
