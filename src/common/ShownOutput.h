#pragma once
// An output stream that passes what is written to another stream as it is
// shown (ShownText): the command line prints characters, never the escapes
// that text keeps in memory. Written on at each line end, at a flush (up to
// the last whole character) and at the end.
#include <ostream>
#include <streambuf>
#include <string>

namespace common {

class ShownOutput : public std::ostream {
public:
    explicit ShownOutput(std::ostream& target);
    ~ShownOutput() override;
    ShownOutput(const ShownOutput&) = delete;
    ShownOutput& operator=(const ShownOutput&) = delete;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::ostream& target) : m_target(target) {}
        // Writes on what is pending, all of it or up to the last whole character.
        void pass(bool all);

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        std::ostream& m_target;
        std::string m_pending;
    };

    Buffer m_buffer;
};

}  // namespace common
