#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Where the converted bytes go: the temporary file of a save, or a string in a test.
class ByteSink {
  public:
    // False when the bytes could not all be written; the sink keeps the reason.
    virtual bool Write(const char* data, std::size_t size) = 0;

  protected:
    ~ByteSink() = default;
};

// Passes bytes on with every line end as CR LF: a lone LF gets its CR, CR LF stays, a lone CR is
// an ordinary byte. Takes the text in pieces of any size (a CR LF may be split between two) and
// passes pieces that need no change on as they are.
class CrLfWriter {
  public:
    explicit CrLfWriter(ByteSink& sink) : sink_(sink) {}

    bool Put(const char* data, std::size_t size);
    // Takes a piece that needs no change without passing it on, for a caller that can pass the
    // same bytes on faster by other means (a copy inside the kernel). Takes nothing and returns
    // false when the piece needs a change or earlier bytes still wait to be passed on.
    bool TakeUnchanged(const char* data, std::size_t size);
    // Ends an unterminated last line; a CR it ends with is a byte of that line, not a line end.
    bool EndLine();
    // Passes on what is buffered.
    bool Flush();

    // How many bytes were put, and how many of them at the start were passed on unchanged (all of
    // them when no CR was added): a save that writes into the original only needs what follows.
    std::uint64_t BytesPut() const { return put_; }
    std::uint64_t UnchangedPrefix() const { return changed_ ? firstChange_ : put_; }

  private:
    void NoteChange(std::uint64_t at);
    bool Pass(const char* data, std::size_t size);

    ByteSink& sink_;
    std::string buffer_;
    char last_ = '\n';  // nothing put yet counts as a finished line
    std::uint64_t put_ = 0;
    std::uint64_t firstChange_ = 0;
    bool changed_ = false;
};

// The encoding that a byte-order mark at the start of a file announces, when it is one whose text
// is not made of bytes, else null: lines added to such a file would be unreadable, and the CR put
// before each 0x0A byte would garble the old text too.
const char* WideEncoding(const unsigned char* head, std::size_t size);

// The failure text for a file in such an encoding.
std::string WideEncodingRefusal(const char* encoding);
