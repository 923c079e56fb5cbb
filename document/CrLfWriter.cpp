#include "document/CrLfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// High bit set in every byte of word that equals c, and nowhere else.
std::uint64_t BytesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    const std::uint64_t diff = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((diff & kLow7) + kLow7) | diff | kLow7);
}

// The first LF at or after from that no CR precedes, or size when there is none. The byte before
// data[0] is before. Looks at eight bytes at a time: lines are short, so a byte-wise search for
// every LF would cost more than the copy itself.
std::size_t FindLoneLf(const char* data, std::size_t from, std::size_t size, char before) {
    std::size_t at = from;
    if (at == 0 && size > 0) {
        if (data[0] == '\n' && before != '\r') return 0;
        at = 1;
    }
    for (; at + 8 <= size; at += 8) {
        std::uint64_t here, previous;
        std::memcpy(&here, data + at, 8);
        std::memcpy(&previous, data + at - 1, 8);
        const std::uint64_t lone = BytesEqual(here, '\n') & ~BytesEqual(previous, '\r');
        if (lone != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(lone)
                                                                       : std::countl_zero(lone);
            return at + static_cast<std::size_t>(bit / 8);
        }
    }
    for (; at < size; ++at)
        if (data[at] == '\n' && data[at - 1] != '\r') return at;
    return size;
}

}  // namespace

void CrLfWriter::NoteChange(std::uint64_t at) {
    if (changed_) return;
    changed_ = true;
    firstChange_ = at;
}

bool CrLfWriter::Pass(const char* data, std::size_t size) {
    return size == 0 || sink_.Write(data, size);
}

bool CrLfWriter::Put(const char* data, std::size_t size) {
    if (size == 0) return true;
    std::size_t at = 0;
    std::size_t lf = FindLoneLf(data, 0, size, last_);
    if (lf == size && buffer_.empty()) {
        last_ = data[size - 1];
        put_ += size;
        return Pass(data, size);
    }
    for (; lf < size; lf = FindLoneLf(data, at, size, last_)) {
        NoteChange(put_ + lf);
        buffer_.append(data + at, lf - at);
        buffer_.append("\r\n");
        at = lf + 1;
    }
    buffer_.append(data + at, size - at);
    last_ = data[size - 1];
    put_ += size;
    return buffer_.size() < kChunk || Flush();
}

bool CrLfWriter::TakeUnchanged(const char* data, std::size_t size) {
    if (size == 0) return true;
    if (!buffer_.empty() || FindLoneLf(data, 0, size, last_) != size) return false;
    last_ = data[size - 1];
    put_ += size;
    return true;
}

bool CrLfWriter::EndLine() {
    if (last_ == '\n') return true;
    NoteChange(put_);
    buffer_.append("\r\n");
    last_ = '\n';
    return buffer_.size() < kChunk || Flush();
}

bool CrLfWriter::Flush() {
    const bool ok = Pass(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

const char* WideEncoding(const unsigned char* head, std::size_t size) {
    const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return size >= mark.size() && std::equal(mark.begin(), mark.end(), head);
    };
    // The mark of UTF-32 LE begins with that of UTF-16 LE.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return "UTF-32 (little-endian)";
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return "UTF-32 (big-endian)";
    if (startsWith({0xFF, 0xFE})) return "UTF-16 (little-endian)";
    if (startsWith({0xFE, 0xFF})) return "UTF-16 (big-endian)";
    return nullptr;
}

std::string WideEncodingRefusal(const char* encoding) {
    return std::string("The file cannot be added to: It is ") + encoding +
           " text, which the new lines would garble. Save it as UTF-8 first";
}
