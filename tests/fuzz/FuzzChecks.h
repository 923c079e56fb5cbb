#pragma once

// What the fuzzing targets check, shared with the test that replays the inputs they found.
// Each check returns an empty text when all is well, else what went wrong.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/ConfigFile.h"
#include "document/CrLfWriter.h"
#include "document/FolderPath.h"

namespace fuzz {

// The line-end conversion, byte by byte: a CR before every LF that has none, and a CR LF after a
// last line without a line end.
inline std::string ReferenceCrLf(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) out += '\r';
        out += in[i];
    }
    if (!in.empty() && in.back() != '\n') out += "\r\n";
    return out;
}

struct StringSink : ByteSink {
    std::string bytes;
    bool Write(const char* data, std::size_t size) override {
        bytes.append(data, size);
        return true;
    }
};

// The input's first byte chooses how the rest is cut into pieces (as reads of a file would cut
// it); the converted pieces must equal the reference, and the unchanged prefix must be just that.
inline std::string CheckLineEnds(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const unsigned cut = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    StringSink sink;
    CrLfWriter writer(sink);
    std::size_t at = 0;
    for (unsigned piece = 0; at < text.size(); ++piece) {
        // Piece lengths from 1 to 16, or the whole rest when cut is 0 or 0x80; with the high bit
        // set, pieces that need no change are taken unchanged.
        const std::size_t length =
            (cut & 0x7F) == 0 ? text.size() : 1 + ((cut * 7 + piece * (cut | 1)) % 16);
        const std::size_t take = std::min(length, text.size() - at);
        // As a save does: a piece that needs no change is passed on by the caller.
        if ((cut & 0x80) && writer.TakeUnchanged(text.data() + at, take))
            sink.bytes.append(text.data() + at, take);
        else if (!writer.Put(text.data() + at, take))
            return "Put failed";
        at += take;
    }
    if (!writer.EndLine() || !writer.Flush()) return "EndLine or Flush failed";
    const std::string expected = ReferenceCrLf(text);
    if (sink.bytes != expected) return "converted text differs from the byte-by-byte reference";
    if (writer.BytesPut() != text.size()) return "BytesPut is not the input size";
    const std::size_t prefix = static_cast<std::size_t>(writer.UnchangedPrefix());
    if (prefix > text.size() ||
        text.substr(0, prefix) != std::string_view(expected).substr(0, prefix))
        return "the unchanged prefix differs from the input";
    // The prefix is the longest one: the next output byte is an added CR.
    if (prefix < text.size() && expected.size() > prefix && text[prefix] == expected[prefix])
        return "the unchanged prefix stops early";
    return {};
}

// The folder-path grammar, written from its rules without the checker's code.
inline int ReferenceWalk(std::string_view path, PathPlatform platform) {
    const bool windows = platform == PathPlatform::Windows;
    const char separator = windows ? '\\' : '/';
    std::size_t root = 1;
    if (windows) {
        const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (path.size() < 3 || !letter(path[0]) || path[1] != ':' || path[2] != '\\') return 1;
        root = 3;
    } else if (path.empty() || path[0] != '/') {
        return 1;
    }
    std::size_t length = path.size();
    if (windows) {
        length = 0;
        for (unsigned char c : path) length += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    if (length > MaxFolderPathLength(platform)) return 1;
    if (path.size() == root) return 0;
    std::string name;
    const auto nameOk = [](const std::string& n) {
        if (n.empty()) return false;
        for (char edge : {n.front(), n.back()})
            if (edge == ' ' || edge == '\t' || edge == '.') return false;
        for (char c : n)
            if (std::string_view("\"*/:<>?\\|\r\n").find(c) != std::string_view::npos || c == '\0')
                return false;
        return true;
    };
    for (std::size_t i = root; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == separator) {
            if (!nameOk(name)) return 1;
            name.clear();
        } else {
            name += path[i];
        }
    }
    return 0;
}

// Both grammars on the input as a path agree with the reference and never create anything; the
// typed save path always comes out absolute and tidy.
inline std::string CheckFolderPath(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    for (PathPlatform platform : {PathPlatform::Windows, PathPlatform::Posix}) {
        const FolderWalk walk = WalkFolder(path, true, platform);
        if (walk.code != ReferenceWalk(path, platform))
            return std::string("the check differs from the reference for the ") +
                   (platform == PathPlatform::Windows ? "Windows" : "POSIX") + " grammar";
        (void)LocalFolderPath(path, platform);
    }
    const std::string typed = AbsoluteSavePath(path, "/home/ann", "/work");
    if (!typed.empty()) {
        if (typed.front() != '/') return "a typed path came out relative";
        if (typed.find("//") != std::string::npos) return "a typed path kept a double slash";
        if (typed.find("/./") != std::string::npos) return "a typed path kept a . step";
    }
    return {};
}

}  // namespace fuzz
