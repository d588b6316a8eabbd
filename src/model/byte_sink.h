#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scorivel {

// Where writers put their bytes: a file, a string, standard output. A failed write
// returns false and the writer stops.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(std::string_view bytes) = 0;
};

class StringSink : public ByteSink {
public:
    std::string data;
    bool write(std::string_view bytes) override
    {
        data.append(bytes);
        return true;
    }
};

// For tests: accepts the first `limit` bytes, then fails every write.
class FailingSink : public ByteSink {
public:
    explicit FailingSink(std::size_t limit) : limit_(limit) {}
    std::string data;
    bool write(std::string_view bytes) override
    {
        if (data.size() + bytes.size() > limit_) {
            data.append(bytes.substr(0, limit_ - data.size()));
            return false;
        }
        data.append(bytes);
        return true;
    }

private:
    std::size_t limit_;
};

} // namespace scorivel
