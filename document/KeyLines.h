#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "document/SettingText.h"

// The lines of a section whose keys all stand right after one prefix ({Label}, or {Task} with a
// state name), in the forms the sections use.
class KeyLines {
  public:
    KeyLines(SettingText& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

    // "{P}Key", exactly as given (a key may carry a trailing blank).
    void Key(std::string_view key) const { out_.Line(prefix_ + std::string(key)); }
    // "{P}Key" when the box is checked; only the value 1 counts.
    void Flag(std::string_view key, int checked) const {
        if (checked == 1) Key(key);
    }
    // "{P}Key a b c": values copied bare, one blank before each; an empty value keeps its blank.
    void Bare(std::string_view key, std::initializer_list<std::string_view> values) const {
        std::string line = prefix_ + std::string(key);
        for (std::string_view value : values) (line += ' ') += value;
        out_.Line(line);
    }
    // "{P}Key "value"".
    void Quoted(std::string_view key, std::string_view value) const {
        out_.Line(prefix_ + std::string(key) + " \"" + std::string(value) + "\"");
    }
    // The same two forms, left out while the value is the default (exact, case-sensitive).
    void BareUnless(std::string_view key, std::string_view value,
                    std::string_view byDefault) const {
        if (value != byDefault) Bare(key, {value});
    }
    void QuotedUnless(std::string_view key, std::string_view value,
                      std::string_view byDefault) const {
        if (value != byDefault) Quoted(key, value);
    }

  private:
    SettingText& out_;
    std::string prefix_;
};
