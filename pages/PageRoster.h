#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "document/FormSettings.h"

class CPage;
class CStateTabCtrl;

// Names a page class in the roster: one mark per class, of which only the address counts, so a
// file needs no more than the class's declaration to ask for its tab (TabOf<CLabelTextPage>()).
struct PageClass {
    const void* mark = nullptr;
    friend constexpr bool operator==(PageClass, PageClass) = default;
};
namespace roster_marks {
// Writable, so that no linker folds two classes' marks into one.
template <class P>
inline char mark = 0;
}  // namespace roster_marks
template <class P>
constexpr PageClass PageClassOf() {
    return {&roster_marks::mark<P>};
}

// One page of the window: its tab, what it edits and how it is made. The tabs, the order in
// which pages are read, which page edits which part of the form, the key hints and the tests all
// take the pages from here.
struct PageEntry {
    TextSide tabs;
    const char* caption;
    PageClass page;
    // Makes the page bound to its part of form.
    CPage* (*make)(FormSettings& form);
    // The part of form the page edits; nullptr for the reference pages, which edit nothing.
    const void* (*part)(const FormSettings& form);
    // Label tabs: the module types under which the tab is enabled.
    unsigned modules;
    // Opening a form gives pages the states their fields imply in this order (lowest first):
    // a page that switches controls of other pages comes after them.
    int deriveStep;
};

// Every page in tab order. The two tab sets take their pages in the roster's order; label and
// taskbar pages may stand in any order between each other.
std::span<const PageEntry> PageRoster();

// The tab of the entry's page in its tab set (the pages of that set before it in the roster).
int TabOf(const PageEntry& entry);
// The tab of page class P in its tab set; -1 when the roster has no such page. Code and tests find
// a page's tab by this, never by a number, so that a page may go anywhere in the roster.
int TabOf(PageClass page);
template <class P>
int TabOf() {
    return TabOf(PageClassOf<P>());
}

// The page's tab caption as the user reads it, in the user's language (caption holds the English).
QString PageCaption(const PageEntry& entry);

// The pages' references to each other and to the tab controls, once every page of the roster
// exists (pages in roster order).
void LinkPages(std::span<CPage* const> pages, const FormSettings& form, CStateTabCtrl* labelTabs,
               CStateTabCtrl* taskbarTabs);
