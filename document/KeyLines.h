#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "document/SettingText.h"

// A key named after its field: CORVID_KEY(X) is "X", s.X for the writer of the settings s, so
// the key is spelt once, as the member is, and a misspelt one does not compile (the reader learns
// its keys from the writers, so it would learn the misspelling too). CORVID_KEY_UNLESS(X) adds
// defaults.X, for the forms that leave the default out. A key spelt otherwise than its member
// stays a literal with its reason beside it.
#define CORVID_KEY(member) #member, s.member
#define CORVID_KEY_UNLESS(member) #member, s.member, defaults.member
// The key alone, for a line whose value the writer words itself ("Moveable FALSE").
#define CORVID_KEY_NAME(member) (static_cast<void>(s.member), #member)

// The lines of a section whose keys all stand right after one prefix ({Label}, or {Task} with a
// state name), in the forms the sections use.
class KeyLines {
  public:
    // The prefix is a name and, for a taskbar state's set, the state's word; both must outlive
    // the lines (a built prefix would be a string for every section).
    KeyLines(SettingText& out, std::string_view name, std::string_view state = {})
        : out_(out), name_(name), state_(state) {}
    KeyLines(SettingText& out, std::string&& name) = delete;

    // "{P}Key", exactly as given (a key may carry a trailing blank).
    void Key(std::string_view key) const { out_.Line({name_, state_, key}); }
    // "{P}Key" when the box is checked; only the value 1 counts.
    void Flag(std::string_view key, int checked) const {
        if (checked == 1) Key(key);
    }
    // "{P}Key a b c": values copied bare, one blank before each; an empty value keeps its blank.
    void Bare(std::string_view key, std::initializer_list<std::string_view> values) const {
        out_.Part(name_);
        out_.Part(state_);
        out_.Part(key);
        for (std::string_view value : values) {
            out_.Part(" ");
            out_.Part(value);
        }
        out_.EndLine();
    }
    // "{P}Key value" with one value.
    void Bare(std::string_view key, std::string_view value) const { Bare(key, {value}); }
    // "{P}Key "value"".
    void Quoted(std::string_view key, std::string_view value) const {
        out_.Line({name_, state_, key, " \"", value, "\""});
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
    std::string_view name_, state_;
};
