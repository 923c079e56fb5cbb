#pragma once

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

inline const std::string kBlock = "\r\n;Modules Hook\r\n\r\n*Label Label\r\n\r\n\r\n\r\n\r\n";

// A literal with its NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return {text, N - 1};
}

inline std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Paths are UTF-8 text, as the save takes them; on Windows a narrow path would be read in the
// local code page instead.
inline fs::path Native(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}
inline std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A fresh folder per test, removed with everything in it afterwards; helpers to look at it.
class ConfigFileTest : public ::testing::Test {
  protected:
    void TearDown() override {
        for (auto undo = cleanups.rbegin(); undo != cleanups.rend(); ++undo) (*undo)();
    }

    std::string Path(const std::string& name) const { return root + "/" + name; }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(Native(path), std::ios::binary) << bytes;
    }
    static std::optional<std::string> Read(const std::string& path) {
        std::ifstream in(Native(path), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Every entry under the test folder with its bytes: what a failed save must leave untouched,
    // leftover temporary files included.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(Native(root)))
            tree[Utf8(entry.path())] = entry.is_regular_file()
                                           ? Read(Utf8(entry.path())).value_or("<unreadable>")
                                           : "<folder>";
        return tree;
    }

    std::size_t EntriesIn(const std::string& folder) const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Native(folder)), fs::directory_iterator()));
    }

    struct TempFolder {
        std::string path = [] {
            std::random_device seed;
            for (;;) {
                const fs::path candidate =
                    fs::temp_directory_path() / ("corvid-" + std::to_string(seed() % 100000000));
                if (fs::create_directory(candidate)) return Utf8(candidate);
            }
        }();
        ~TempFolder() {
            std::error_code ignored;
            fs::remove_all(Native(path), ignored);
        }
    } dir;
    std::string root = dir.path;
    std::vector<std::function<void()>> cleanups;
};
