#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "document/FormSettings.h"

// A member left out of a field table compiles and is silently lost in form files. These tests
// find one: the members a table lists (with the few left out on purpose) must be as many as the
// struct has, and leave no bytes of it beyond padding.

namespace {

// Where a listed member lies in its struct.
struct Span {
    std::size_t begin, end, align;
    std::string name;
};

template <class T>
Span SpanOf(const void* base, const T& member, std::string name) {
    const auto begin = static_cast<std::size_t>(
        static_cast<const std::byte*>(static_cast<const void*>(std::addressof(member))) -
        static_cast<const std::byte*>(base));
    return {begin, begin + sizeof(T), alignof(T), std::move(name)};
}

// The members no field table lists, on purpose.
template <class S>
std::vector<Span> LeftOut(const S&) {
    return {};
}
std::vector<Span> LeftOut(const DesktopSettings& s) {
    return {SpanOf(&s, s.SetDesktopOptional, "SetDesktopOptional")};  // the module type decides it
}
std::vector<Span> LeftOut(const FormSettings& s) {
    // The form file keeps these apart from the pages: they are the window's own controls.
    return {SpanOf(&s, s.ModuleType, "ModuleType"), SpanOf(&s, s.ShowSaveLabel, "ShowSaveLabel"),
            SpanOf(&s, s.ShowSaveTaskbar, "ShowSaveTaskbar")};
}

// How many members an aggregate has: the most initializers its braces take. Padding can hide a
// small member between two larger ones, so the bytes alone would miss it.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class S, std::size_t... I>
constexpr bool TakesInitializers(std::index_sequence<I...>) {
    return requires {
        S{(void(I), AnyMember{})...};
    };
}

template <class S, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    if constexpr (TakesInitializers<S>(std::make_index_sequence<N + 1>{}))
        return MemberCount<S, N + 1>();
    else
        return N;
}

template <class T>
std::string TypeName() {
    const char* raw = typeid(T).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    if (status == 0) return name.get();
#endif
    return raw;
}

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

// Appends to faults what s's list leaves out, then does the same for every struct it lists.
template <class S>
void CheckListed(S& s, const std::string& where, std::string& faults) {
    std::vector<Span> spans = LeftOut(s);
    const auto listed = [&](const char* name, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        spans.push_back(SpanOf(&s, value, name));
        if constexpr (kIsArray<T>) {
            for (std::size_t i = 0; i < value.size(); ++i)
                CheckListed(value[i], where + "." + name + "[" + std::to_string(i) + "]", faults);
        } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
            CheckListed(value, where + "." + name, faults);
        }
    };
    if constexpr (std::is_same_v<S, FormSettings>)
        VisitPages(s, listed);
    else
        VisitFields(s, listed);

    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::string gaps;
    bool moreThanPadding = false;
    std::size_t at = 0;
    std::string after = "the start";
    const auto gap = [&](std::size_t end, std::size_t align, const std::string& before) {
        if (end <= at) return;
        const bool padding = end - at < align;
        gaps += " bytes " + std::to_string(at) + ".." + std::to_string(end) + " between " + after +
                " and " + before + (padding ? ";" : " (more than padding);");
        moreThanPadding = moreThanPadding || !padding;
    };
    for (const Span& span : spans) {
        if (span.begin < at) faults += where + ": " + span.name + " overlaps " + after + "\n";
        gap(span.begin, span.align, span.name);
        at = std::max(at, span.end);
        after = span.name;
    }
    gap(sizeof(S), alignof(S), "the end");
    const std::size_t count = MemberCount<S>();
    if (moreThanPadding || spans.size() != count)
        faults += where + " (" + TypeName<S>() + "): " + std::to_string(spans.size()) + " of " +
                  std::to_string(count) + " members listed or left out on purpose; unlisted" +
                  gaps + "\n";
}

// Two ints before a string: the second one's bytes look like the padding the string would need.
struct SmallMemberLeftOut {
    int Listed = 0;
    int Unlisted = 0;
    std::string Text;
};
template <class F>
void VisitFields(SmallMemberLeftOut& s, F&& field) {
    CORVID_FIELD(Listed);
    CORVID_FIELD(Text);
}

struct StringLeftOut {
    std::string Listed;
    std::string Unlisted;
    int Flag = 0;
};
template <class F>
void VisitFields(StringLeftOut& s, F&& field) {
    CORVID_FIELD(Listed);
    CORVID_FIELD(Flag);
}

TEST(FieldTableTest, CheckFindsAMemberLeftOutEvenInsidePadding) {
    std::string faults;
    SmallMemberLeftOut small;
    CheckListed(small, "small", faults);
    EXPECT_NE(faults.find("SmallMemberLeftOut): 2 of 3 members"), std::string::npos) << faults;
    EXPECT_NE(faults.find("bytes 4..8 between Listed and Text;"), std::string::npos) << faults;

    faults.clear();
    StringLeftOut strings;
    CheckListed(strings, "strings", faults);
    const std::string from = std::to_string(sizeof(std::string));
    EXPECT_NE(faults.find("bytes " + from + ".." + std::to_string(2 * sizeof(std::string)) +
                          " between Listed and Flag (more than padding);"),
              std::string::npos)
        << faults;
}

TEST(FieldTableTest, EveryMemberOfEveryPageAndStateSetIsListed) {
    FormSettings form;
    std::string faults;
    CheckListed(form, "FormSettings", faults);
    EXPECT_EQ(faults, "");
}

}  // namespace
